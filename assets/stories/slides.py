"""The slides of the twelve stories, 1024 x 768 each.

Every slide is the place of its stage (the same art as the level's
background, framed wide or close), the hero and the characters of the scene
from the cast, and the props of the moment. Slides of one story share the
place and change the framing from one to the next: wide, close, reaction.

The paragraphs are in txt/en/story.txt and the story files name these
pictures; this file only draws.
"""
import math

import people
import props as P
import scene
import style as s
from people import Cast

HERO_SKIN = "#f2c29a"


def finish(back, c, band=0.62):
    defs, body = c.svg()
    return scene.compose(back, scene.layer(body, defs), band=band)


def motion(x0, y0, x1, y1, colour=s.BONE, n=3, gap=10, opacity=0.6):
    """Speed lines trailing behind something that moves."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    body = ""
    for k in range(n):
        o = (k - (n - 1) / 2) * gap
        body += '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="%g"/>' % (
            x0 + nx * o, y0 + ny * o, x1 + nx * o, y1 + ny * o, colour, opacity)
    return body


# ---------------------------------------------------------------- story 1
def story1_1():
    """Wide: dusk in the street; a crow drops the letter at the hero's feet."""
    back = scene.backdrop("city")
    c = Cast()
    c.add(P.pavement(612))
    c.add(P.lamp_post(120, 640, 300))
    c.add(P.lamp_post(900, 640, 300))
    c.fig("hero", "surprised", "surprised", 400, 676, 1.5, 1)
    c.raw(motion(760, 262, 850, 212))
    c.add(P.crow(710, 262, 1.2, 0.2, -1))
    c.raw(motion(600, 330, 660, 290, n=2, gap=14))
    c.add(P.letter(575, 365, 0.9, -18))
    return finish(back, c)


def story1_2():
    """Close: the hero reads the letter, eyes wide."""
    back = scene.backdrop("city", 2.0, (760, 470), blur=3.0)
    c = Cast()
    x, y, sc = 690, 870, 3.0
    c.fig("hero", "hold", "surprised", x, y, sc, -1, item=False)
    near = people.hand("hero", "hold", "f", x, y, sc, -1)
    c.add(P.letter(near[0] - 150, near[1] - 40, 0.95, 5, True,
                   ("Dear,", "the moon is fat,", "the dead are", "restless! Come", "home. Wear a scarf!",
                    "Love, Aunt Mabel")))
    c.add(P.held_hand(near[0], near[1], 23, HERO_SKIN))
    return finish(back, c)


def story1_3():
    """Low and wide: off down the street, watched from the alley."""
    back = scene.backdrop("city", 1.35, (640, 430))
    c = Cast()
    c.add(P.alley(90, 330, 640))
    c.add(P.pavement(640))
    c.add(P.dumpster(230, 652, 0.95))
    for x, y, t in ((150, 470, -8), (250, 415, 6), (300, 520, 0)):
        c.add(P.eyes(x, y, 9, "#d8ff6a", tilt=t))
    c.add(P.lamp_post(880, 650, 330))
    c.fig("hero", "walk", "happy", 620, 700, 2.0, 1)
    return finish(back, c)


# ---------------------------------------------------------------- story 2
def story2_1():
    """Wide: Main Street jammed with zombies; the hero at the kerb."""
    back = scene.backdrop("city", 1.1, (512, 330))
    c = Cast()
    c.add(P.road(560, 800))
    c.add(P.crossing(560, 580, 780))
    c.add(P.traffic_light(930, 700, 170, "red"))
    night = ("#2a2350", 0.55)
    crowd = [("zombie0", 330, 600, 0.62, -1), ("zombie2", 420, 596, 0.6, 1), ("zombie1", 520, 602, 0.62, -1),
             ("zombie0", 640, 598, 0.6, 1), ("zombie2", 740, 604, 0.62, -1), ("zombie1", 840, 600, 0.6, -1)]
    for who, x, y, sc, f in crowd:
        c.fig(who, "walk", None, x, y, sc, f, tone=night)
    mid = [("zombie1", 380, 650, 0.95, 1), ("zombie2", 560, 660, 0.95, -1), ("zombie0", 720, 648, 0.95, -1)]
    for who, x, y, sc, f in mid:
        c.fig(who, "walk", None, x, y, sc, f, tone=("#2a2350", 0.22))
    c.fig("zombie0", "stand", None, 470, 740, 1.35, -1)
    c.fig("zombie1", "walk", None, 790, 752, 1.35, -1)
    c.fig("hero", "surprised", "surprised", 150, 730, 1.6, 1)
    return finish(back, c)


def story2_2(game_dir):
    """Close: the hero shows the trick, three of a kind in a row."""
    back = scene.backdrop("city", 1.8, (512, 560), blur=2.5)
    c = Cast()
    c.fig("hero", "wave", "happy", 230, 870, 3.0, 1)
    c.fig("zombie1", "stand", "surprised", 840, 850, 2.5, -1)
    for k in range(3):
        c.add(P.chip(game_dir, 2, 420 + k * 96, 420, 88, "#ffb347"))
    d, g = P.lin([(0, "#ffffff", 0.0), (0.5, "#ffe9a8", 0.8), (1, "#ffffff", 0.0)], 0, 0, 1, 0)
    c.raw('<rect x="370" y="416" width="292" height="8" rx="4" fill="%s"/>' % g, d)
    return finish(back, c)


def story2_3():
    """Reaction: three zombies gulp as the hero cracks a knuckle."""
    back = scene.backdrop("city", 1.5, (800, 420))
    c = Cast()
    c.add(P.pavement(640))
    for who, x, sc in (("zombie2", 560, 2.0), ("zombie0", 730, 1.9), ("zombie1", 905, 2.0)):
        c.fig(who, "scared", "scared", x, 790, sc, -1)
    hx, hy, hr, _ = people.head("zombie0", "scared", 730, 790, 1.9, -1)
    c.add(P.speech_marks(hx + hr + 14, hy + 10, 1.0))
    hx, hy, hr, _ = people.head("zombie1", "scared", 905, 790, 2.0, -1)
    c.add(P.sweat(hx + hr * 0.2, hy - hr * 1.15, 1.3))
    c.fig("hero", "hold", "proud", 190, 880, 3.0, 1, item=False)
    hx, hy = people.hand("hero", "hold", "f", 190, 880, 3.0, 1)
    c.add(P.knuckle_stars(hx + 8, hy - 10, 1.3))
    return finish(back, c)

# ---------------------------------------------------------------- story 3
def story3_1():
    """Wide: the Rusty Lantern, every stool taken by a zombie."""
    back = scene.backdrop("bar")
    c = Cast()
    c.fig("bartender", "stand", "sad", 800, 640, 1.5, -1)
    c.add(P.counter(-20, 1044, 540, face_h=260))
    seat = 610
    for who, x, sc, f in (("zombie2", 200, 1.2, 1), ("zombie0", 400, 1.2, 1), ("zombie1", 600, 1.2, 1)):
        c.add(P.stool(x, seat, 150))
        c.fig(who, "sit", None, x, seat + people.seat_offset(who, sc), sc, f, shadow=False)
    c.fig("hero", "surprised", "surprised", 930, 720, 1.3, -1)
    return finish(back, c)


def story3_2():
    """Close: the bartender slides a fizzing mug across the counter."""
    back = scene.backdrop("bar", 1.8, (560, 300), blur=2.5)
    c = Cast()
    c.fig("bartender", "hold", "happy", 770, 820, 2.5, -1, item=False)
    c.add(P.counter(-20, 1044, 600, depth=34, face_h=200))
    c.raw(motion(580, 560, 700, 560, colour="#ffe9a8", n=3, gap=14))
    c.add(P.mug(500, 612, 1.2))
    c.fig("hero", "surprised", "joy", 170, 960, 2.7, 1, item=False)
    return finish(back, c)


def story3_3(game_dir):
    """Reaction: a hiccup bubble, a conga line round the pool table."""
    back = scene.backdrop("bar", 1.35, (300, 420))
    c = Cast()
    line = (("zombie1", 170, 610, 1.2), ("zombie2", 340, 600, 1.2), ("zombie0", 500, 606, 1.2))
    for who, x, y, sc in line:
        c.fig(who, "walk", "joy", x, y, sc, 1)
    hx, hy, hr, _ = people.head("zombie1", "walk", 170, 610, 1.2, 1)
    c.add(P.bubble(hx + hr * 1.3, hy - hr * 1.9, 40))
    c.add(P.bubble(hx + hr * 0.8, hy - hr * 1.0, 14))
    c.add(P.pool_table(360, 560, 460, 80))
    c.fig("hero", "stand", "proud", 850, 830, 2.4, -1)
    return finish(back, c)

# ---------------------------------------------------------------- story 4
def story4_1():
    """Wide: the thrift store, the zombies already shopping."""
    back = scene.backdrop("thrift")
    c = Cast()
    c.fig("keeper", "stand", "happy", 512, 560, 1.05, -1)
    x, y, sc = 330, 700, 1.35
    c.fig("zombie2", "cheer", "joy", x, y, sc, 1)
    hx, hy, hr, _ = people.head("zombie2", "cheer", x, y, sc, 1)
    c.add(P.boa(hx, hy, hr))
    x, y, sc = 700, 690, 1.3
    c.fig("zombie0", "stand", "happy", x, y, sc, -1)
    hx, hy, hr, _ = people.head("zombie0", "stand", x, y, sc, -1)
    c.add(P.lady_hat(hx, hy, hr))
    x, y, sc = 880, 720, 1.3
    c.fig("zombie1", "walk", "sleepy", x, y, sc, -1)
    hx, hy, hr, _ = people.head("zombie1", "walk", x, y, sc, -1)
    c.add(P.lampshade(hx, hy, hr))
    c.fig("hero", "surprised", "surprised", 120, 740, 1.45, 1)
    return finish(back, c)


def story4_2():
    """Close: the keeper peers over her spectacles."""
    back = scene.backdrop("thrift", 1.9, (300, 280), blur=2.5)
    c = Cast()
    c.add(P.sign(740, 300, "HALF PRICE!", 240, 76, 5))
    c.fig("keeper", "wave", "proud", 380, 800, 2.6, 1)
    c.fig("hero", "stand", "happy", 880, 820, 2.4, -1)
    return finish(back, c)


def story4_3():
    """Reaction: the tweed coat on the rack waves back."""
    back = scene.backdrop("thrift", 1.5, (230, 470))
    c = Cast()
    c.add(P.rail(-20, 700, 300))
    for x, colour in ((40, "#5a3560"), (130, "#2f4f66"), (540, "#6a3f2a"), (640, "#35502f")):
        c.add(P.coat(x, 304, 300, colour, tweed=False))
    x, y, sc = 340, 720, 1.75
    c.fig("zombie0", "wave", "joy", x, y, sc, 1, shadow=False)
    hx, hy, hr, hry = people.head("zombie0", "wave", x, y, sc, 1)
    c.add(P.coat(hx - 8, hy + hry * 0.95, 330, "#8a7a50", tweed=True))
    c.add(P.coat(235, 304, 300, "#6a2a3a", tweed=False))
    c.fig("hero", "scared", "scared", 820, 800, 2.2, -1)
    hx, hy, hr, _ = people.head("hero", "scared", 820, 800, 2.2, -1)
    c.add(P.shock(hx, hy - hr * 1.7, 1.2))
    return finish(back, c)

# ---------------------------------------------------------------- story 5
def story5_1():
    """Wide: the suburb by night, zombies shuffling from porch to porch."""
    back = scene.backdrop("suburb")
    c = Cast()
    c.add(P.pavement(640, "#1a1a30", "#34345a"))
    walkers = (("zombie1", 300, 640, 0.9, -1), ("zombie0", 560, 636, 0.9, 1), ("zombie2", 760, 642, 0.95, 1),
               ("zombie0", 180, 700, 1.25, 1), ("zombie2", 420, 708, 1.25, 1), ("zombie1", 650, 712, 1.3, 1))
    for who, x, y, sc, f in walkers:
        tone = ("#1d2150", 0.35) if y < 680 else None
        c.fig(who, "walk", "happy", x, y, sc, f, tone=tone)
        hx, hy = people.hand(who, "walk", "f", x, y, sc, f)
        c.add(P.treat_bag(hx, hy + 4 * sc, sc * 1.1))
    c.fig("hero", "stand", "surprised", 950, 730, 1.4, -1)
    return finish(back, c)


def story5_2():
    """Close: a zombie at a front door, bag held out; a curtain twitches."""
    back = scene.backdrop("suburb", 2.2, (330, 500), blur=3.0)
    c = Cast()
    c.add(P.siding(130, 930, 210, 720))
    c.add(P.front_door(330, 700, 240, 440))
    c.add(P.curtain_window(780, 400, 150, 170))
    x, y, sc = 610, 780, 2.5
    c.fig("zombie2", "hold", "happy", x, y, sc, -1)
    hx, hy = people.hand("zombie2", "hold", "f", x, y, sc, -1)
    c.add(P.treat_bag(hx, hy + 6, 2.2))
    return finish(back, c)


def story5_3():
    """Reaction: the hero peeks over a hedge, lantern up."""
    back = scene.backdrop("suburb", 1.4, (600, 470))
    c = Cast()
    for who, x, sc, f in (("zombie0", 260, 0.9, 1), ("zombie1", 420, 0.95, -1), ("zombie2", 560, 0.9, 1), ("zombie0", 700, 0.85, -1)):
        c.fig(who, "walk", None, x, 560, sc, f, tone=("#1d2150", 0.3))
    c.fig("hero", "cheer", "proud", 760, 860, 2.3, -1)
    c.add(P.hedge(600, bump=110))
    return finish(back, c)

# ---------------------------------------------------------------- story 6
def story6_1():
    """Wide: a small lantern on the forest path; eyes between the pines."""
    back = scene.backdrop("forestNight")
    c = Cast()
    c.add(P.path(470, 560, 780, 530, 620, 30, "#34425e", 150))
    import random
    r = random.Random(61)
    for _ in range(14):
        x = r.choice((r.uniform(40, 380), r.uniform(650, 990)))
        c.add(P.eyes(x, r.uniform(430, 620), r.uniform(4.5, 7), r.choice(("#ffe85a", "#d8ff6a", "#ffb347")),
                     tilt=r.uniform(-12, 12)))
    c.add(P.light_pool(520, 650, 200, 60, s.AMBER, 0.5))
    c.fig("hero", "walk", "scared", 520, 660, 0.95, 1)
    return finish(back, c)


def story6_2():
    """Close: the hero's face in the lantern light; the owl is unimpressed."""
    back = scene.backdrop("forestNight", 2.0, (760, 520), blur=3.5, tone=("#050814", 0.3))
    c = Cast()
    c.add(P.branch(-40, 330, 380, 360, 30))
    c.add(P.owl(230, 340, 1.3))
    x, y, sc = 720, 860, 2.8
    c.add(P.light_pool(x - 40, y - 300, 330, 300, s.AMBER, 0.35))
    c.fig("hero", "hold", "scared", x, y, sc, -1)
    hx, hy, hr, _ = people.head("hero", "hold", x, y, sc, -1)
    c.add(P.sweat(hx + hr * 0.9, hy - hr * 0.6, 1.6))
    return finish(back, c)


def story6_3():
    """Reaction: the eyes were zombies, bumping into trees."""
    back = scene.backdrop("forestNight", 1.4, (700, 480))
    c = Cast()
    c.add(P.light_pool(300, 700, 520, 160, s.AMBER, 0.4))
    x, y, sc = 380, 690, 1.45
    c.fig("zombie0", "walk", "sad", x, y, sc, 1)
    c.add(P.trunk(x + 120, -20, 80))
    hx, hy, hr, _ = people.head("zombie0", "walk", x, y, sc, 1)
    c.add(P.dizzy(hx, hy - hr * 1.2, hr * 1.1))
    x, y, sc = 640, 700, 1.5
    c.fig("zombie1", "stand", "surprised", x, y, sc, -1)
    hx, hy, hr, _ = people.head("zombie1", "stand", x, y, sc, -1)
    c.add(P.twigs(hx, hy, hr))
    c.fig("zombie2", "wave", "joy", 840, 710, 1.5, -1)
    c.fig("hero", "cheer", "surprised", 120, 880, 2.4, 1)
    return finish(back, c)

# ---------------------------------------------------------------- story 7
def story7_1():
    """Wide: morning in the forest; the hero stretches in the sun."""
    back = scene.backdrop("forestDay")
    c = Cast()
    c.add(P.sunbeams(840, 120, n=7, spread=(105, 160)))
    c.add(P.path(520, 430, 790, 560, 640, 36, "#9a9a72", -140))
    for x, y, sc in ((300, 250, 1.0), (360, 220, 0.8), (620, 300, 0.9)):
        c.add(P.bird(x, y, sc))
    c.fig("hero", "cheer", "joy", 460, 700, 1.6, 1)
    return finish(back, c, band=0.7)


def story7_2():
    """Close: zombies in sunglasses under a borrowed umbrella, not moving."""
    back = scene.backdrop("forestDay", 1.8, (250, 560), blur=3.0)
    c = Cast()
    c.add(P.sunbeams(1000, -40, n=5, spread=(110, 150), opacity=0.2))
    seat = 640
    zs = (("zombie1", 270, 1.5), ("zombie2", 450, 1.55), ("zombie0", 620, 1.45))
    c.add(P.umbrella(440, 470, 230, "#4a2a6a", 200, -6))
    for who, x, sc in zs:
        c.fig(who, "sit", "sad", x, seat + people.seat_offset(who, sc), sc, 1, shadow=False)
        hx, hy, hr, _ = people.head(who, "sit", x, seat + people.seat_offset(who, sc), sc, 1)
        c.add(P.sunglasses(hx, hy, hr, 1))
    c.add(P.log(440, seat - 6, 620, 70))
    c.fig("hero", "stand", "sad", 900, 880, 2.4, -1)
    return finish(back, c, band=0.7)


# ---------------------------------------------------------------- story 8
def story8_1():
    """Wide: the glowing swamp; the witch stirs her soup on her porch."""
    back = scene.backdrop("swamp")
    c = Cast()
    c.add(P.hut(760, 640, 280))
    c.fig("witch", "stand", "happy", 700, 552, 0.85, -1, item=False)
    c.add(P.cauldron(800, 552, 34))
    c.add(P.log(240, 640, 300, 46))
    c.fig("hero", "walk", "surprised", 230, 650, 1.3, 1)
    return finish(back, c)


def story8_2():
    """Close: the witch leans in, potion glowing: hurry, duckling."""
    back = scene.backdrop("swamp", 2.0, (330, 300), blur=3.0)
    c = Cast()
    c.add(P.cauldron(610, 760, 110))
    c.fig("witch", "cheer", "joy", 360, 840, 2.5, 1)
    c.fig("hero", "stand", "surprised", 870, 830, 2.3, -1)
    return finish(back, c)


def story8_3():
    """Reaction: a zombie rises from the bog in a lily-pad hat; splash."""
    back = scene.backdrop("swamp", 1.4, (560, 520))
    c = Cast()
    x, y, sc = 420, 760, 1.9
    c.fig("zombie1", "surprised", "joy", x, y, sc, 1, shadow=False)
    hx, hy, hr, _ = people.head("zombie1", "surprised", x, y, sc, 1)
    c.add(P.lily_pad(hx, hy, hr))
    c.add(P.water(600))
    c.add(P.ripples(x, 606, 150))
    c.add(P.splash(x + 130, 600, 1.3))
    c.add(P.splash(x - 140, 600, 1.0))
    x, y, sc = 840, 820, 2.2
    c.fig("hero", "scared", "scared", x, y, sc, -1)
    hx, hy, hr, _ = people.head("hero", "scared", x, y, sc, -1)
    c.add(P.mud(hx, hy, hr))
    return finish(back, c)

# ---------------------------------------------------------------- story 9
def story9_1():
    """Wide: the manor on the hill, the hero small at its gate."""
    back = scene.backdrop("house")
    c = Cast()
    for x, y, sc in ((300, 250, 1.0), (700, 210, 0.8), (760, 300, 1.1)):
        c.add(P.bat(x, y, sc))
    c.add(P.gate(512, 720, 460, 300))
    c.add(P.light_pool(560, 700, 160, 40, s.AMBER, 0.5))
    c.fig("hero", "stand", "scared", 560, 700, 1.15, -1)
    return finish(back, c)


def story9_2():
    """Close: the door opens; a zombie butler bows with his candles."""
    back = scene.backdrop("house", 2.2, (512, 420), blur=3.0, tone=("#0c0818", 0.35))
    c = Cast()
    c.add(P.doorway(560, 720, 380, 560))
    for x, y in ((460, 470), (530, 430), (620, 455), (680, 500), (420, 540)):
        c.add(P.eyes(x, y, 6.5, "#d8ff6a"))
    x, y, sc = 580, 720, 2.1
    c.fig("zombie2", "bow", "happy", x, y, sc, -1, item=False)
    hx, hy = people.hand("zombie2", "bow", "f", x, y, sc, -1)
    c.add(P.candelabra(hx - 50, hy + 90, 0.9))
    c.add(P.candle_floor(720, 700, 80, 1.2))
    c.add(P.candle_floor(400, 690, -70, 1.2))
    c.fig("hero", "surprised", "surprised", 130, 900, 2.3, 1)
    return finish(back, c)


# --------------------------------------------------------------- story 10
def story10_1():
    """Wide: drums and torches; the jungle village welcomes the hero."""
    back = scene.backdrop("tribal")
    c = Cast()
    c.add(P.campfire(512, 660, 1.0))
    c.fig("drummer", "stand", None, 250, 660, 1.15, 1)
    c.fig("drummer", "cheer", None, 780, 660, 1.15, -1)
    c.fig("chief", "wave", None, 620, 690, 1.3, -1)
    c.fig("hero", "wave", "joy", 380, 700, 1.3, 1)
    c.add(P.notes(300, 420, 0.9))
    c.add(P.notes(740, 400, 0.9))
    return finish(back, c)


def story10_2():
    """Close: the chief hangs a bone charm round the hero's neck."""
    back = scene.backdrop("tribal", 2.0, (300, 520), blur=3.0)
    c = Cast()
    c.fig("chief", "hold", "happy", 300, 840, 2.4, 1)
    x, y, sc = 740, 820, 2.5
    c.fig("hero", "stand", "joy", x, y, sc, -1)
    hx, hy, hr, hry = people.head("hero", "stand", x, y, sc, -1)
    c.add(P.bone_charm(hx - hr * 0.1, hy + hry * 1.25, hr * 0.8, 1.0))
    return finish(back, c)


def story10_3():
    """Reaction: the zombies cannot help dancing to the drums."""
    back = scene.backdrop("tribal", 1.3, (420, 520))
    c = Cast()
    c.fig("drummer", "stand", None, 120, 700, 1.4, 1)
    c.add(P.notes(190, 380, 1.1))
    for who, pose, x, y, sc, f in (("zombie0", "cheer", 360, 690, 1.35, 1), ("zombie1", "wave", 540, 700, 1.35, -1),
                                   ("zombie2", "cheer", 700, 690, 1.35, -1)):
        c.fig(who, pose, "joy", x, y, sc, f)
    c.fig("hero", "cheer", "joy", 880, 760, 1.7, -1)
    return finish(back, c)

# --------------------------------------------------------------- story 11
def story11_1():
    """Wide: Marrowstone under the full moon, the square full of dancers."""
    back = scene.backdrop("village")
    c = Cast()
    import random
    r = random.Random(111)
    who = ("zombie0", "zombie1", "zombie2")
    rows = ((590, 0.55, ("#17204a", 0.5), 11), (630, 0.8, ("#17204a", 0.28), 8), (690, 1.1, None, 5))
    for y, sc, tone, n in rows:
        for k in range(n):
            x = 90 + (k + r.uniform(-0.25, 0.25)) * (880 / max(1, n - 1)) * 0.97
            if y == 690 and x < 260:
                continue
            c.fig(r.choice(who), r.choice(("cheer", "wave", "walk", "cheer")), "joy", x, y + r.uniform(-6, 6), sc,
                  r.choice((1, -1)), tone=tone)
    c.add(P.petunias(870, 676, 240, box=False, trampled=True))
    c.add(P.petunias(330, 678, 160, box=False, trampled=True))
    c.fig("hero", "stand", "surprised", 130, 720, 1.35, 1)
    return finish(back, c)


def story11_2():
    """Close: Aunt Mabel leans out of her window with a rolling pin."""
    back = scene.backdrop("village", 1.7, (300, 300), blur=2.5)
    c = Cast()
    wx, wy, ww, wh = 620, 420, 330, 280
    c.add(P.cottage_window(wx, wy, ww, wh, wall_x0=330))
    x, y, sc = wx - 10, 730, 2.1
    c.fig("villager1", "wave", "proud", x, y, sc, 1, item=False)
    hx, hy = people.hand("villager1", "wave", "f", x, y, sc, 1)
    c.add(P.rolling_pin(hx, hy - 10, 1.0, -60))
    c.add(P.cottage_sill(wx, wy, ww, wh, wall_x0=330))
    return finish(back, c)


def story11_3():
    """Reaction: the lantern goes up; a whole square of faces turns round."""
    back = scene.backdrop("village", 1.3, (620, 300))
    c = Cast()
    import random
    r = random.Random(113)
    for y, sc, tone, xs in ((665, 0.72, ("#17204a", 0.35), range(420, 1020, 75)),
                            (735, 1.0, ("#17204a", 0.12), range(470, 1040, 110))):
        for x in xs:
            c.fig(r.choice(("zombie0", "zombie1", "zombie2")), "surprised", "surprised", x + r.uniform(-10, 10), y, sc, -1,
                  tone=tone)
    c.add(P.light_pool(260, 700, 420, 200, s.AMBER, 0.35))
    c.fig("hero", "cheer", "proud", 250, 880, 2.6, 1)
    return finish(back, c)


# --------------------------------------------------------------- story 12
def story12_1():
    """Wide: dawn; the zombies shuffle back to the churchyard for a nap."""
    back = scene.backdrop("village", tone=("#ff9a6a", 0.22),
                          extra='<ellipse cx="512" cy="640" rx="700" ry="160" fill="#ffb070" opacity="0.35" filter="url(#fog)"/>')
    c = Cast()
    c.add(P.gravestone(300, 660, 70, 100, -6))
    c.add(P.gravestone(520, 650, 64, 96, 4))
    c.add(P.gravestone(760, 664, 74, 104, -3))
    c.add(P.mound(520, 700, 170))
    c.add(P.mound(760, 712, 170, blanket="#3a6a8a"))
    c.fig("zombie2", "sit", "sleepy", 300, 690 + people.seat_offset("zombie2", 1.1), 1.1, 1, shadow=False)
    c.fig("zombie1", "walk", "sleepy", 620, 720, 1.15, 1)
    c.fig("zombie0", "walk", "sleepy", 900, 730, 1.2, -1)
    c.add(P.fence(600, 0, 200))
    c.add(P.rooster(110, 540, 1.2, 1))
    return finish(back, c)


def story12_2():
    """Close: Aunt Mabel hugs the hero; a pie cools on the sill."""
    back = scene.backdrop("village", 1.9, (700, 420), blur=3.0, tone=("#ff9a6a", 0.15))
    c = Cast()
    c.fig("hero", "cheer", "joy", 430, 860, 2.3, 1, item=False)
    c.fig("villager1", "hug", "joy", 590, 850, 2.3, -1, item=False)
    c.add(P.heart(520, 260, 22))
    c.add(P.heart(580, 220, 15, "#ff7ac8"))
    c.add(P.heart(470, 230, 12))
    c.add(P.table(720, 1060, 640))
    c.add(P.pie(880, 640, 1.4))
    return finish(back, c)


def story12_3():
    """Wide: everyone from the road comes for a slice of pie."""
    back = scene.backdrop("village", 1.15, (512, 334))
    c = Cast()
    c.add(P.bunting(190, sag=30))
    back_row = (("bartender", 110, 1), ("keeper", 250, 1), ("chief", 400, 1), ("drummer", 620, -1), ("witch", 770, -1),
                ("villager0", 910, -1))
    for who, x, f in back_row:
        c.fig(who, "wave" if who in ("keeper", "witch") else "stand", "joy", x, 590, 0.95, f)
    c.add(P.table(260, 780, 600))
    for x in (360, 520, 680):
        c.add(P.pie(x, 606, 0.7, steam=True, slice_out=x == 520))
    front = (("zombie0", "stand", 170, 720, 1.05, 1, "#ff5ab0"), ("zombie1", "stand", 330, 724, 1.05, 1, "#5ac8ff"),
             ("zombie2", "cheer", 720, 720, 1.05, -1, s.TOXIC))
    for who, pose, x, y, sc, f, hat in front:
        c.fig(who, pose, "sleepy", x, y, sc, f)
        hx, hy, hr, _ = people.head(who, pose, x, y, sc, f)
        c.add(P.party_hat(hx, hy, hr, hat, -12 * f))
    c.fig("villager2", "cheer", "joy", 860, 724, 1.0, -1)
    c.fig("villager1", "stand", "joy", 600, 724, 1.05, -1)
    c.fig("hero", "cheer", "joy", 470, 730, 1.3, 1)
    return finish(back, c)


PICTURES = {
    "story1_1": story1_1,
    "story1_2": story1_2,
    "story1_3": story1_3,
    "story2_1": story2_1,
    "story2_2": story2_2,
    "story2_3": story2_3,
    "story3_1": story3_1,
    "story3_2": story3_2,
    "story3_3": story3_3,
    "story4_1": story4_1,
    "story4_2": story4_2,
    "story4_3": story4_3,
    "story5_1": story5_1,
    "story5_2": story5_2,
    "story5_3": story5_3,
    "story6_1": story6_1,
    "story6_2": story6_2,
    "story6_3": story6_3,
    "story7_1": story7_1,
    "story7_2": story7_2,
    "story8_1": story8_1,
    "story8_2": story8_2,
    "story8_3": story8_3,
    "story9_1": story9_1,
    "story9_2": story9_2,
    "story10_1": story10_1,
    "story10_2": story10_2,
    "story10_3": story10_3,
    "story11_1": story11_1,
    "story11_2": story11_2,
    "story11_3": story11_3,
    "story12_1": story12_1,
    "story12_2": story12_2,
    "story12_3": story12_3,
}
