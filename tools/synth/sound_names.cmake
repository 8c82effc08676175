# The sounds the game loads, and those of them kept as Ogg Vorbis (the music and the effects longer
# than a second); the rest stay WAV.
set(VT_SOUND_NAMES pass fail Button Getcoin Getcard Hit Skinunlock Skinupgrade SuperHit SuperHitPerson
                   NormalBGM SuperBGM)
set(VT_OGG_SOUND_NAMES NormalBGM SuperBGM pass fail Getcard Skinunlock Skinupgrade SuperHit)
# libvorbis quality (-0.1 to 1.0): the music sits under play, the effects are heard alone.
set(VT_OGG_MUSIC_QUALITY 0.2)
set(VT_OGG_EFFECT_QUALITY 0.3)
