"""X.sfx makes engine/engine_N.ogg for each "sound N" in it."""

from assetbuild.job import run_tool
from assetbuild.sound import dsp
from assetbuild.sound.effect import render_effect
from assetbuild.sound.recipe import read_recipes

VORBIS_QUALITY = 5


def build(job):
    for recipe in read_recipes(job.read_text()):
        run_tool("sox", "-R", "-t", "s16", "-r", dsp.RATE, "-c", 1, "-", "-C", VORBIS_QUALITY,
                 job.output(f"engine/engine_{recipe.key}.ogg"), feed=dsp.to_pcm(render_effect(recipe)))
