#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every C++ file keeps the committed .clang-format style.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: every C++ file is formatted"
