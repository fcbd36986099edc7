// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace runtime {

// Where an over's two random numbers come from. The over step reseeds from the
// clock before each draw; tests replace the source with a scripted list of u values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A uniform value u with 0 <= u < 1.
    virtual float draw() = 0;
};

}  // namespace runtime
