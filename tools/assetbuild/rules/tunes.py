"""N-name.tune makes music/music_N.mp3."""

from assetbuild.job import run_tool
from assetbuild.sound import dsp
from assetbuild.sound.recipe import read_recipes
from assetbuild.sound.score import read_score
from assetbuild.sound.tune import render_tune

DRUM_KIT = "lib/drums.sfx"


def build(job):
    tune = render_tune(read_score(job.read_text()), read_recipes(job.read_text(DRUM_KIT)))
    number = job.source.name.partition("-")[0]
    # Written to a file, not a pipe, the encoder notes its padding in the header, and a player loops without a gap.
    run_tool("lame", "--quiet", "-r", "-s", dsp.RATE / 1000, "-V", 3, "-q", 7, "--noreplaygain", "-",
             job.output(f"music/music_{number}.mp3"), feed=dsp.to_pcm(tune))
