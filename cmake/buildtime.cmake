# Run at every build: records the build time (seconds since the epoch) in the executable.
string(TIMESTAMP now "%s" UTC)
file(WRITE ${OUT}.tmp "// Generated at build time.\nextern const long long qv_build_time_unix = ${now};\n")
file(RENAME ${OUT}.tmp ${OUT})
