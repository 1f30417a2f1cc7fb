"""The data files in json/ are checked and copied."""


def build(job):
    job.read_json()
    job.write_bytes(job.source, job.read_bytes())
