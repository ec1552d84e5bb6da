#!/usr/bin/python3
"""The peer of BM_RemeshFull: scikit-image's find_contours on the same density grid.

Usage: find_contours_peer.py GRID WIDTH HEIGHT LEVEL REPEATS
GRID holds WIDTH x HEIGHT float32 values, row-major with y up, as the benchmark wrote them. Prints the
median time of one find_contours call over REPEATS calls, in nanoseconds per grid cell, and the number of
contours, as "ns_per_cell=<x> contours=<n>".
"""
import statistics
import sys
import time

import numpy as np
from skimage import measure


def main():
    path, width, height, level, repeats = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
    grid = np.fromfile(path, dtype=np.float32).reshape(height, width).astype(np.float64)
    measure.find_contours(grid, level)  # warm-up
    times = []
    for _ in range(repeats):
        start = time.perf_counter_ns()
        contours = measure.find_contours(grid, level)
        times.append(time.perf_counter_ns() - start)
    cells = (width - 1) * (height - 1)
    print(f"ns_per_cell={statistics.median(times) / cells:.4f} contours={len(contours)}")


if __name__ == "__main__":
    main()
