# The sounds the game loads, and those of them kept as Ogg Vorbis (the music and the effects longer
# than a second); the rest stay WAV.
set(VT_SOUND_NAMES pass fail Button Getcoin Getcard Hit Skinunlock Skinupgrade SuperHit SuperHitPerson
                   NormalBGM SuperBGM)
set(VT_OGG_SOUND_NAMES NormalBGM SuperBGM pass fail Getcard Skinunlock Skinupgrade SuperHit)
