// ForEach: the preprocessor loop behind the one-declaration tables (enum names, record fields).
#pragma once

/// Expands `macro(data, argument)` for each argument, in order. Each scan takes the next argument and 4^4 nested
/// scans allow 342 arguments; beyond that the compiler reports TOVAN_DETAIL_FOR_EACH_AGAIN as undeclared.
#define TOVAN_FOR_EACH(macro, data, ...) \
  __VA_OPT__(TOVAN_DETAIL_EXPAND(TOVAN_DETAIL_FOR_EACH_HELPER(macro, data, __VA_ARGS__)))

#define TOVAN_DETAIL_PARENS ()
#define TOVAN_DETAIL_EXPAND(...) \
  TOVAN_DETAIL_EXPAND4(TOVAN_DETAIL_EXPAND4(TOVAN_DETAIL_EXPAND4(TOVAN_DETAIL_EXPAND4(__VA_ARGS__))))
#define TOVAN_DETAIL_EXPAND4(...) \
  TOVAN_DETAIL_EXPAND3(TOVAN_DETAIL_EXPAND3(TOVAN_DETAIL_EXPAND3(TOVAN_DETAIL_EXPAND3(__VA_ARGS__))))
#define TOVAN_DETAIL_EXPAND3(...) \
  TOVAN_DETAIL_EXPAND2(TOVAN_DETAIL_EXPAND2(TOVAN_DETAIL_EXPAND2(TOVAN_DETAIL_EXPAND2(__VA_ARGS__))))
#define TOVAN_DETAIL_EXPAND2(...) \
  TOVAN_DETAIL_EXPAND1(TOVAN_DETAIL_EXPAND1(TOVAN_DETAIL_EXPAND1(TOVAN_DETAIL_EXPAND1(__VA_ARGS__))))
#define TOVAN_DETAIL_EXPAND1(...) __VA_ARGS__
#define TOVAN_DETAIL_FOR_EACH_HELPER(macro, data, first, ...) \
  macro(data, first) __VA_OPT__(TOVAN_DETAIL_FOR_EACH_AGAIN TOVAN_DETAIL_PARENS(macro, data, __VA_ARGS__))
#define TOVAN_DETAIL_FOR_EACH_AGAIN() TOVAN_DETAIL_FOR_EACH_HELPER
