#!/usr/bin/env python3
"""Writes the character model files in assets/models/: one kit per skin, three players each.

Within a kit the three players share the kit colours and differ in build, hair and skin tone;
the kits differ clearly from each other (colours and the pattern of the trim on the shirt, and
some wear a headband or wristbands). Run from anywhere:

    python3 tools/models/make_models.py [output_dir]
"""
import os
import sys

# Kit colours per skin; `pattern` picks how the trim colour shows on the shirt.
KITS = {
    "Classic": dict(shirt="#e8392f", trim="#ffffff", shorts="#ffffff", socks="#e8392f", boots="#262626", pattern="collar"),
    "Blaze": dict(shirt="#ff9a1a", trim="#24242a", shorts="#24242a", socks="#ff9a1a", boots="#ffd83a", pattern="stripe"),
    "Ocean": dict(shirt="#1f8ef0", trim="#ffffff", shorts="#10306b", socks="#ffffff", boots="#10306b", pattern="hoops"),
    "Forest": dict(shirt="#17603a", trim="#ffc928", shorts="#ffffff", socks="#17603a", boots="#ffc928", pattern="band"),
    "Royal": dict(shirt="#7b2fbf", trim="#ffd54a", shorts="#ffd54a", socks="#7b2fbf", boots="#ffffff", pattern="sash"),
    "Sunset": dict(shirt="#ff4f8b", trim="#ffb21e", shorts="#5b1f8c", socks="#ffb21e", boots="#5b1f8c", pattern="stripes"),
    "Thunder": dict(shirt="#ffe02e", trim="#1c1c1c", shorts="#1c1c1c", socks="#ffe02e", boots="#1c1c1c", pattern="chevron"),
    "Glacier": dict(shirt="#cfefff", trim="#2f7fd6", shorts="#2f7fd6", socks="#cfefff", boots="#ffffff", pattern="halves"),
    "Jungle": dict(shirt="#5fbf2a", trim="#1f3d12", shorts="#1f3d12", socks="#5fbf2a", boots="#8a5a2b", pattern="pinstripes"),
    "Desert": dict(shirt="#e3c08a", trim="#9c5a2e", shorts="#9c5a2e", socks="#e3c08a", boots="#5a3418", pattern="band", headband="#9c5a2e"),
    "Midnight": dict(shirt="#1b2350", trim="#8fa8ff", shorts="#0c1030", socks="#1b2350", boots="#8fa8ff", pattern="stripe"),
    "Lava": dict(shirt="#3a1a12", trim="#ff5a1f", shorts="#3a1a12", socks="#ff5a1f", boots="#ff5a1f", pattern="chevron", wristbands="#ff5a1f"),
    "Aurora": dict(shirt="#2de0b0", trim="#a04dff", shorts="#a04dff", socks="#2de0b0", boots="#ffffff", pattern="sash"),
    "Coral": dict(shirt="#ff7f6a", trim="#fff1e0", shorts="#fff1e0", socks="#ff7f6a", boots="#2e6f8e", pattern="hoops"),
    "Storm": dict(shirt="#6b7480", trim="#ffffff", shorts="#2c3138", socks="#6b7480", boots="#ffffff", pattern="quarters"),
    "Meadow": dict(shirt="#a8e06a", trim="#ffffff", shorts="#4f8a2a", socks="#ffffff", boots="#4f8a2a", pattern="collar", headband="#ffffff"),
    "Ember": dict(shirt="#c4221b", trim="#ffb000", shorts="#1d1d1d", socks="#c4221b", boots="#ffb000", pattern="pinstripes"),
    "Frost": dict(shirt="#ffffff", trim="#6cc6ff", shorts="#6cc6ff", socks="#ffffff", boots="#6cc6ff", pattern="chevron"),
    "Galaxy": dict(shirt="#2a0f4f", trim="#ff6bd6", shorts="#2a0f4f", socks="#ff6bd6", boots="#ffffff", pattern="halves", wristbands="#ff6bd6"),
    "Canyon": dict(shirt="#c8612e", trim="#f4d7a8", shorts="#f4d7a8", socks="#c8612e", boots="#4a2612", pattern="hoops"),
    "Lagoon": dict(shirt="#14b7c4", trim="#ffe66b", shorts="#0b5b66", socks="#14b7c4", boots="#ffe66b", pattern="band"),
    "Volt": dict(shirt="#c6ff1a", trim="#262626", shorts="#262626", socks="#c6ff1a", boots="#c6ff1a", pattern="stripes", headband="#262626"),
    "Crimson": dict(shirt="#8c0f24", trim="#ffffff", shorts="#8c0f24", socks="#ffffff", boots="#1c1c1c", pattern="quarters"),
    "Jade": dict(shirt="#0f8f6a", trim="#e6d48a", shorts="#e6d48a", socks="#0f8f6a", boots="#e6d48a", pattern="sash", wristbands="#e6d48a"),
    "Amber": dict(shirt="#ffb31a", trim="#6b3a00", shorts="#ffffff", socks="#ffb31a", boots="#6b3a00", pattern="halves"),
    "Cobalt": dict(shirt="#0a47c2", trim="#ffcc00", shorts="#ffffff", socks="#0a47c2", boots="#ffcc00", pattern="pinstripes", headband="#ffcc00"),
    "Ivory": dict(shirt="#f6f1e2", trim="#c9a24a", shorts="#f6f1e2", socks="#c9a24a", boots="#c9a24a", pattern="collar"),
    "Onyx": dict(shirt="#161616", trim="#e8e8e8", shorts="#161616", socks="#e8e8e8", boots="#e8e8e8", pattern="quarters", wristbands="#e8e8e8"),
    "Neon": dict(shirt="#ff2ec4", trim="#2effe8", shorts="#1a1a2e", socks="#2effe8", boots="#ff2ec4", pattern="chevron", headband="#2effe8"),
    "Tidal": dict(shirt="#1d5fa8", trim="#7fe3ff", shorts="#7fe3ff", socks="#1d5fa8", boots="#ffffff", pattern="stripes"),
    "Summit": dict(shirt="#ffffff", trim="#d62828", shorts="#1d3557", socks="#d62828", boots="#1d3557", pattern="band", wristbands="#d62828"),
}

SKIN_TONES = {"light": "#f6d2ad", "medium": "#e2ab7c", "tan": "#b97c4f", "dark": "#7c4b2c"}
HAIR_COLOURS = {"black": "#24190f", "brown": "#6e4326", "blonde": "#f0c75a", "ginger": "#cf5a25", "dark": "#3b2616",
                "grey": "#a9a9a9", "platinum": "#f2eee0", "blue": "#2f6fe0", "pink": "#ff6fb5", "green": "#2fbf5a"}

# Who wears each kit: (skin tone, hair colour, hair style[, build]) for models _01, _02 and _03;
# without a build the three take builds 0, 1 and 2 in turn.
PLAYERS = {
    "Classic": [("light", "brown", "short"), ("dark", "black", "spiky"), ("medium", "blonde", "ponytail")],
    "Blaze": [("medium", "black", "short"), ("light", "ginger", "spiky"), ("dark", "black", "bun")],
    "Ocean": [("tan", "dark", "short"), ("light", "blonde", "spiky"), ("medium", "brown", "ponytail")],
    "Forest": [("light", "ginger", "short"), ("tan", "black", "spiky"), ("light", "brown", "bun")],
    "Royal": [("dark", "black", "short"), ("medium", "dark", "spiky"), ("light", "blonde", "ponytail")],
    "Sunset": [("medium", "brown", "short"), ("dark", "black", "spiky"), ("tan", "dark", "bun")],
    "Thunder": [("light", "blonde", "mohawk", 3), ("dark", "black", "afro"), ("medium", "brown", "long", 4)],
    "Glacier": [("light", "platinum", "short"), ("medium", "black", "buzz", 3), ("light", "blonde", "long")],
    "Jungle": [("dark", "black", "afro", 3), ("tan", "brown", "spiky"), ("medium", "green", "mohawk", 4)],
    "Desert": [("tan", "black", "short"), ("medium", "dark", "long", 3), ("dark", "black", "buzz", 2)],
    "Midnight": [("medium", "black", "spiky", 4), ("light", "blue", "mohawk"), ("dark", "black", "bun", 2)],
    "Lava": [("tan", "ginger", "mohawk"), ("dark", "black", "buzz", 3), ("light", "ginger", "long", 4)],
    "Aurora": [("light", "pink", "ponytail", 4), ("medium", "platinum", "short", 3), ("dark", "black", "afro", 2)],
    "Coral": [("medium", "brown", "long"), ("light", "blonde", "bun", 4), ("tan", "black", "spiky", 3)],
    "Storm": [("light", "grey", "buzz", 3), ("dark", "black", "short"), ("medium", "dark", "mohawk", 2)],
    "Meadow": [("light", "ginger", "ponytail"), ("tan", "brown", "afro", 3), ("light", "blonde", "spiky", 4)],
    "Ember": [("dark", "black", "mohawk", 3), ("medium", "ginger", "short", 4), ("light", "brown", "long", 2)],
    "Frost": [("light", "platinum", "spiky", 4), ("medium", "grey", "buzz"), ("light", "blue", "bun", 2)],
    "Galaxy": [("dark", "pink", "afro"), ("light", "black", "long", 3), ("tan", "platinum", "mohawk", 4)],
    "Canyon": [("tan", "dark", "buzz"), ("medium", "brown", "ponytail", 4), ("dark", "black", "short", 3)],
    "Lagoon": [("medium", "blonde", "long", 4), ("dark", "black", "spiky"), ("light", "ginger", "afro", 3)],
    "Volt": [("light", "green", "mohawk", 4), ("tan", "black", "buzz", 3), ("medium", "blonde", "spiky")],
    "Crimson": [("medium", "black", "short", 3), ("light", "dark", "bun"), ("dark", "black", "afro", 4)],
    "Jade": [("tan", "black", "long"), ("light", "brown", "buzz", 4), ("medium", "green", "ponytail", 2)],
    "Amber": [("light", "ginger", "spiky", 3), ("dark", "brown", "afro", 4), ("medium", "blonde", "bun")],
    "Cobalt": [("dark", "black", "buzz", 4), ("light", "blonde", "short", 3), ("tan", "blue", "long")],
    "Ivory": [("light", "platinum", "ponytail"), ("medium", "grey", "short", 4), ("dark", "black", "mohawk", 3)],
    "Onyx": [("dark", "black", "spiky", 3), ("light", "platinum", "buzz"), ("tan", "dark", "long", 4)],
    "Neon": [("medium", "pink", "mohawk", 4), ("light", "blue", "spiky", 3), ("dark", "green", "afro")],
    "Tidal": [("tan", "brown", "afro"), ("light", "blonde", "long", 4), ("medium", "black", "buzz", 3)],
    "Summit": [("light", "brown", "bun", 3), ("dark", "grey", "short", 4), ("medium", "dark", "mohawk")],
}

# Body builds: regular, stocky, slim and tall, big (broad and tall), small (short and light).
BUILDS = [
    dict(width=0.33, depth=0.2, torso=0.27, leg=0.40, head=1.00, arm=1.00),
    dict(width=0.38, depth=0.22, torso=0.26, leg=0.37, head=0.96, arm=1.08),
    dict(width=0.30, depth=0.18, torso=0.29, leg=0.43, head=1.02, arm=0.94),
    dict(width=0.40, depth=0.23, torso=0.29, leg=0.42, head=0.98, arm=1.10),
    dict(width=0.31, depth=0.19, torso=0.25, leg=0.35, head=1.06, arm=0.92),
]

# Everything below is laid out for a player one unit tall; this sizes the whole figure.
SCALE = 1.15

# The shirt widens towards the shoulders by this much (taper of the torso box).
SHOULDER_TAPER = 0.12


def vec(values):
    return "[" + ", ".join(f"{v:.4g}" for v in values) + "]"


class Model:
    def __init__(self, name):
        self.name = name
        self.lines = [f'name = "{name}"', "stride_rate = 3.6", ""]
        self.joints = []
        self.parts = []

    def palette(self, colours):
        self.lines.append("[palette]")
        for key, value in colours.items():
            self.lines.append(f'{key} = "{value}"')
        self.lines.append("")

    def joint(self, name, at, parent=None, rest=None, run=None):
        out = ["[[joint]]", f'name = "{name}"']
        if parent:
            out.append(f'parent = "{parent}"')
        out.append(f"at = {vec([v * SCALE for v in at])}")
        if rest:
            out.append(f"rest = {vec(rest)}")
        if run:
            fields = ", ".join(f"{k} = {str(v).lower() if isinstance(v, bool) else v}" for k, v in run.items())
            out.append(f"run = {{ {fields} }}")
        self.joints.append("\n".join(out))

    def part(self, joint, shape, size, color, at=(0, 0, 0), **extra):
        out = ["[[part]]", f'joint = "{joint}"', f'shape = "{shape}"', f"size = {vec([v * SCALE for v in size])}"]
        if any(at):
            out.append(f"at = {vec([v * SCALE for v in at])}")
        out.append(f'color = "{color}"')
        for key, value in extra.items():
            out.append(f"{key} = {vec(value) if isinstance(value, (list, tuple)) else value}")
        self.parts.append("\n".join(out))

    def text(self):
        return "\n".join(self.lines + ["\n\n".join(self.joints), "", "\n\n".join(self.parts), ""]) + "\n"


def hoop(m, b, y, height):
    """A band of trim around the tapered shirt, centred at fraction y of its height."""
    w, d, h = b["width"], b["depth"], b["torso"]
    lo, hi = 1 + SHOULDER_TAPER * (y - height / 2), 1 + SHOULDER_TAPER * (y + height / 2)
    m.part("torso", "box", (w * lo + 0.012, h * height, d + 0.012), "trim", at=(0, h * y, 0),
           taper=(round(hi / lo, 4), 1.0), open="true")


def shirt_pattern(m, kit, b):
    w, d, h = b["width"], b["depth"], b["torso"]
    pattern = kit["pattern"]
    front = d * 0.5 + 0.004
    if pattern == "stripe":
        m.part("torso", "box", (w * 0.22, h * 0.92, 0.012), "trim", at=(0, h * 0.5, front))
    elif pattern == "stripes":
        for x in (-w * 0.24, w * 0.24):
            m.part("torso", "box", (w * 0.14, h * 0.92, 0.012), "trim", at=(x, h * 0.5, front))
    elif pattern == "hoops":
        for y in (0.3, 0.62):
            hoop(m, b, y, 0.14)
    elif pattern == "band":
        hoop(m, b, 0.58, 0.22)
    elif pattern == "sash":
        m.part("torso", "box", (w * 0.22, h * 1.1, 0.012), "trim", at=(0, h * 0.5, front), rotate=(0, 0, 38))
    elif pattern == "chevron":
        for side in (-1, 1):
            m.part("torso", "box", (w * 0.58, h * 0.15, 0.012), "trim", at=(side * w * 0.22, h * 0.64, front),
                   rotate=(0, 0, side * 30))
    elif pattern == "pinstripes":
        for x in (-0.36, -0.18, 0.0, 0.18, 0.36):
            m.part("torso", "box", (w * 0.055, h * 0.92, 0.012), "trim", at=(w * x, h * 0.5, front))
    elif pattern == "halves":
        # The left half in the trim colour, front and back.
        for z in (front, -front):
            m.part("torso", "box", (w * 0.5, h * 0.96, 0.012), "trim", at=(w * 0.25, h * 0.5, z), taper=(1.06, 1.0))
    elif pattern == "quarters":
        m.part("torso", "box", (w * 0.5, h * 0.48, 0.012), "trim", at=(w * 0.25, h * 0.74, front), taper=(1.04, 1.0))
        m.part("torso", "box", (w * 0.5, h * 0.48, 0.012), "trim", at=(-w * 0.25, h * 0.26, front))
    # Every kit has the number on the back, and a trimmed collar.
    m.part("torso", "box", (w * 0.34, h * 0.42, 0.012), "trim", at=(0, h * 0.55, -front))
    m.part("torso", "cylinder", (0.13, 0.035, 0.11), "trim", at=(0, h + 0.012, 0))


def hair(m, style, head_size, head_y):
    r = head_size
    if style == "buzz":
        # Cropped close: a thin cap, no fringe.
        m.part("head", "sphere", (r * 1.03, r * 1.0, r * 1.0), "hair", at=(0, head_y + r * 0.02, -r * 0.01),
               cut=0.2, rotate=(-24, 0, 0), segments=12, rings=5)
        return
    # A cap over the top and back of the head; tilted so it sits high on the forehead and low at the nape.
    m.part("head", "sphere", (r * 1.1, r * 1.06, r * 1.1), "hair", at=(0, head_y + r * 0.03, -r * 0.03),
           cut=0.12, rotate=(-28, 0, 0), segments=12, rings=5)
    # Fringe over the forehead.
    m.part("head", "box", (r * 0.8, r * 0.14, r * 0.16), "hair", at=(0, head_y + r * 0.36, r * 0.38), rotate=(-30, 0, 0),
           taper=(0.9, 0.6))
    if style == "mohawk":
        m.part("head", "box", (r * 0.2, r * 0.36, r * 0.95), "hair", at=(0, head_y + r * 0.6, -r * 0.08), rotate=(-12, 0, 0),
               taper=(0.5, 1.0))
    elif style == "afro":
        m.part("head", "sphere", (r * 1.42, r * 1.2, r * 1.3), "hair", at=(0, head_y + r * 0.34, -r * 0.2), segments=12, rings=7)
    elif style == "long":
        # Hair falling to the shoulders behind the head.
        m.part("head", "box", (r * 0.96, r * 0.95, r * 0.3), "hair", at=(0, head_y - r * 0.3, -r * 0.36), rotate=(8, 0, 0),
               taper=(1.05, 1.0))
    elif style == "spiky":
        for x, z, tilt in ((0, 0.05, 0), (-0.32, -0.05, 18), (0.32, -0.05, -18), (-0.15, -0.3, 10), (0.15, -0.3, -10), (0, -0.42, 0)):
            m.part("head", "cylinder", (r * 0.3, r * 0.42, r * 0.3), "hair", at=(r * x, head_y + r * 0.55, r * z),
                   taper=0, rotate=(-22 if z < 0 else 5, 0, tilt), segments=5)
    elif style == "ponytail":
        m.part("head", "sphere", (r * 0.32, r * 0.32, r * 0.32), "hair", at=(0, head_y + r * 0.3, -r * 0.55), segments=8, rings=5)
        m.part("head", "cylinder", (r * 0.22, r * 0.7, r * 0.22), "hair", at=(0, head_y - r * 0.05, -r * 0.68),
               taper=0.4, rotate=(-20, 0, 0), segments=6)
    elif style == "bun":
        m.part("head", "sphere", (r * 0.42, r * 0.42, r * 0.42), "hair", at=(0, head_y + r * 0.62, -r * 0.2), segments=8, rings=5)


def face(m, head_size, head_y):
    r = head_size
    front = r * 0.47
    for side in (-1, 1):
        m.part("head", "sphere", (r * 0.13, r * 0.18, r * 0.08), "eyes", at=(side * r * 0.2, head_y + r * 0.02, front), segments=6, rings=4)
        m.part("head", "box", (r * 0.18, r * 0.04, r * 0.05), "hair", at=(side * r * 0.21, head_y + r * 0.17, front - r * 0.02), rotate=(0, 0, side * -8))
        m.part("head", "sphere", (r * 0.14, r * 0.2, r * 0.14), "skin", at=(side * r * 0.5, head_y, 0), segments=6, rings=4)
        m.part("head", "sphere", (r * 0.12, r * 0.07, r * 0.05), "cheeks", at=(side * r * 0.3, head_y - r * 0.12, front - r * 0.05), segments=6, rings=3)
    m.part("head", "box", (r * 0.16, r * 0.035, r * 0.05), "mouth", at=(0, head_y - r * 0.2, front - r * 0.04))


def headband(m, head_size, head_y):
    r = head_size
    m.part("head", "cylinder", (r * 1.04, r * 0.13, r * 1.0), "band", at=(0, head_y + r * 0.2, -r * 0.01), open="true",
           segments=12)


def build_model(skin, index):
    kit = KITS[skin]
    player = PLAYERS[skin][index]
    tone, hair_colour, style = player[:3]
    b = BUILDS[player[3] if len(player) > 3 else index]
    m = Model(f"{skin}_{index + 1:02d}")
    colours = dict(skin=SKIN_TONES[tone], hair=HAIR_COLOURS[hair_colour], shirt=kit["shirt"], trim=kit["trim"],
                   shorts=kit["shorts"], socks=kit["socks"], boots=kit["boots"], eyes="#1d1d2b", mouth="#8a3b32",
                   cheeks="#ff8f8f80")
    band = kit.get("headband") or kit.get("wristbands")
    if band:
        colours["band"] = band
    m.palette(colours)
    w, d, h, leg = b["width"], b["depth"], b["torso"], b["leg"]
    head = 0.255 * b["head"]
    thigh = leg * 0.45
    shin = leg - thigh

    m.joint("hips", (0, leg, 0), run=dict(bob=0.025 * SCALE))
    m.joint("torso", (0, 0.015, 0), parent="hips", run=dict(offset=5))
    m.joint("head", (0, h + 0.005, 0), parent="torso", run=dict(offset=-4, swing=2, phase=0.25))
    arm = 0.15 * b["arm"]
    for side, name, phase in ((1, "l", 0.5), (-1, "r", 0.0)):
        m.joint(f"arm_{name}", (side * (w * 0.5 * (1 + SHOULDER_TAPER) + 0.04), h * 0.88, 0), parent="torso", rest=(0, 0, side * 8),
                run=dict(swing=42, phase=phase))
        m.joint(f"elbow_{name}", (0, -arm, 0), parent=f"arm_{name}", run=dict(offset=-70, swing=10, phase=phase))
    for side, name, phase in ((1, "l", 0.0), (-1, "r", 0.5)):
        m.joint(f"leg_{name}", (side * w * 0.25, 0, 0), parent="hips", run=dict(swing=38, phase=phase))
        m.joint(f"knee_{name}", (0, -thigh, 0), parent=f"leg_{name}", run=dict(swing=60, phase=round(phase - 0.08, 2) % 1, one_sided=True, offset=8))

    # Body.
    m.part("torso", "box", (w, h, d), "shirt", at=(0, h * 0.5, 0), taper=(1 + SHOULDER_TAPER, 1.02), divisions=3)
    shirt_pattern(m, kit, b)
    m.part("hips", "box", (w * 0.94, 0.07, d * 0.98), "shorts", at=(0, 0.01, 0), divisions=2)
    m.part("head", "cylinder", (0.075, 0.05, 0.075), "skin", at=(0, 0.01, 0))
    head_y = head * 0.52
    m.part("head", "sphere", (head, head * 0.96, head * 0.94), "skin", at=(0, head_y, 0.005), segments=10, rings=7)
    face(m, head, head_y)
    hair(m, style, head, head_y)
    if "headband" in kit:
        headband(m, head, head_y)

    # Arms: short sleeve with a trimmed cuff, bare forearm, round hand.
    for name in ("l", "r"):
        m.part(f"arm_{name}", "box", (0.11, arm * 0.66, 0.115), "shirt", at=(0, -arm * 0.24, 0), taper=(1.1, 1.1))
        m.part(f"arm_{name}", "box", (0.113, 0.022, 0.118), "trim", at=(0, -arm * 0.57, 0), open="true")
        m.part(f"arm_{name}", "box", (0.068, arm * 0.45, 0.068), "skin", at=(0, -arm * 0.78, 0))
        m.part(f"elbow_{name}", "box", (0.064, arm * 0.7, 0.064), "skin", at=(0, -arm * 0.35, 0), taper=(0.9, 0.9))
        m.part(f"elbow_{name}", "sphere", (0.078, 0.082, 0.078), "skin", at=(0, -arm * 0.76, 0), segments=6, rings=4)
        if "wristbands" in kit:
            m.part(f"elbow_{name}", "box", (0.072, 0.05, 0.072), "band", at=(0, -arm * 0.58, 0), open="true")

    # Legs: shorts, knee, sock with a trim band, boot.
    for name in ("l", "r"):
        m.part(f"leg_{name}", "box", (w * 0.47, thigh * 0.6, d * 0.95), "shorts", at=(0, -thigh * 0.22, 0), taper=(1.0, 1.0))
        m.part(f"leg_{name}", "box", (0.082, thigh * 0.55, 0.086), "skin", at=(0, -thigh * 0.7, 0))
        m.part(f"knee_{name}", "box", (0.084, shin * 0.72, 0.088), "socks", at=(0, -shin * 0.42, 0), taper=(1.1, 1.1))
        m.part(f"knee_{name}", "box", (0.088, 0.018, 0.092), "trim", at=(0, -shin * 0.1, 0), open="true")
        m.part(f"knee_{name}", "box", (0.092, shin * 0.2, 0.16), "boots", at=(0, -shin * 0.88, 0.028), taper=(0.95, 0.85), shine=0.25)
    return m


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "models")
    os.makedirs(out, exist_ok=True)
    for skin in KITS:
        for index in range(3):
            model = build_model(skin, index)
            with open(os.path.join(out, model.name + ".toml"), "w", encoding="utf-8") as f:
                f.write("# Written by tools/models/make_models.py; edit the script, not this file.\n")
                f.write(model.text())
    print(f"wrote {len(KITS) * 3} models to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
