#pragma once

// Which of the processor's vector units the blits' loops may use. SSE2 is part of every x86-64; AVX2 is not.
namespace qv {

bool has_avx2();

}  // namespace qv
