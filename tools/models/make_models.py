#!/usr/bin/env python3
"""Writes the character model files in assets/models/: six kits, three players each.

Within a kit the three players share the kit colours and differ in build, hair and skin tone;
the kits differ clearly from each other. Run from anywhere:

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
}

SKIN_TONES = {"light": "#f6d2ad", "medium": "#e2ab7c", "tan": "#b97c4f", "dark": "#7c4b2c"}
HAIR_COLOURS = {"black": "#24190f", "brown": "#6e4326", "blonde": "#f0c75a", "ginger": "#cf5a25", "dark": "#3b2616"}

# Who wears each kit: (skin tone, hair colour, hair style) for models _01, _02 and _03.
PLAYERS = {
    "Classic": [("light", "brown", "short"), ("dark", "black", "spiky"), ("medium", "blonde", "ponytail")],
    "Blaze": [("medium", "black", "short"), ("light", "ginger", "spiky"), ("dark", "black", "bun")],
    "Ocean": [("tan", "dark", "short"), ("light", "blonde", "spiky"), ("medium", "brown", "ponytail")],
    "Forest": [("light", "ginger", "short"), ("tan", "black", "spiky"), ("light", "brown", "bun")],
    "Royal": [("dark", "black", "short"), ("medium", "dark", "spiky"), ("light", "blonde", "ponytail")],
    "Sunset": [("medium", "brown", "short"), ("dark", "black", "spiky"), ("tan", "dark", "bun")],
}

# Body builds for _01 (regular), _02 (stocky) and _03 (slim and tall).
BUILDS = [
    dict(width=0.33, depth=0.2, torso=0.27, leg=0.40, head=1.00, arm=1.00),
    dict(width=0.38, depth=0.22, torso=0.26, leg=0.37, head=0.96, arm=1.08),
    dict(width=0.30, depth=0.18, torso=0.29, leg=0.43, head=1.02, arm=0.94),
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
    # Every kit has the number on the back, and a trimmed collar.
    m.part("torso", "box", (w * 0.34, h * 0.42, 0.012), "trim", at=(0, h * 0.55, -front))
    m.part("torso", "cylinder", (0.13, 0.035, 0.11), "trim", at=(0, h + 0.012, 0))


def hair(m, style, head_size, head_y):
    r = head_size
    # A cap over the top and back of the head; tilted so it sits high on the forehead and low at the nape.
    m.part("head", "sphere", (r * 1.1, r * 1.06, r * 1.1), "hair", at=(0, head_y + r * 0.03, -r * 0.03),
           cut=0.12, rotate=(-28, 0, 0), segments=12, rings=5)
    # Fringe over the forehead.
    m.part("head", "box", (r * 0.8, r * 0.14, r * 0.16), "hair", at=(0, head_y + r * 0.36, r * 0.38), rotate=(-30, 0, 0),
           taper=(0.9, 0.6))
    if style == "spiky":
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


def build_model(skin, index):
    kit = KITS[skin]
    tone, hair_colour, style = PLAYERS[skin][index]
    b = BUILDS[index]
    m = Model(f"{skin}_{index + 1:02d}")
    m.palette(dict(skin=SKIN_TONES[tone], hair=HAIR_COLOURS[hair_colour], shirt=kit["shirt"], trim=kit["trim"],
                   shorts=kit["shorts"], socks=kit["socks"], boots=kit["boots"], eyes="#1d1d2b", mouth="#8a3b32",
                   cheeks="#ff8f8f80"))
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

    # Arms: short sleeve with a trimmed cuff, bare forearm, round hand.
    for name in ("l", "r"):
        m.part(f"arm_{name}", "box", (0.11, arm * 0.66, 0.115), "shirt", at=(0, -arm * 0.24, 0), taper=(1.1, 1.1))
        m.part(f"arm_{name}", "box", (0.113, 0.022, 0.118), "trim", at=(0, -arm * 0.57, 0), open="true")
        m.part(f"arm_{name}", "box", (0.068, arm * 0.45, 0.068), "skin", at=(0, -arm * 0.78, 0))
        m.part(f"elbow_{name}", "box", (0.064, arm * 0.7, 0.064), "skin", at=(0, -arm * 0.35, 0), taper=(0.9, 0.9))
        m.part(f"elbow_{name}", "sphere", (0.078, 0.082, 0.078), "skin", at=(0, -arm * 0.76, 0), segments=6, rings=4)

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
