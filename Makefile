# make run   builds the program and its help files (nothing of the tests) and
#            starts it in its own working folder
# make test  builds everything and runs every test: the normal build, the
#            same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
#            and the fuzz targets for a short fixed time
# make deb   builds the Debian package in build/deb/
BYG      := build
JOBS     ?= $(shell nproc)
KOERSEL  := koersel
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all program run test test-normal test-sanitize test-fuzz bench install deb clean

# The tests are configured (GoogleTest, Google Benchmark) only by the targets
# that build them; a build folder configured without them gets them here.
all:
	cmake -S . -B $(BYG)/normal $(CMAKE_FLAGS) -DTESTS=ON
	cmake --build $(BYG)/normal -j $(JOBS)

program:
	@test -f $(BYG)/normal/CMakeCache.txt || cmake -S . -B $(BYG)/normal $(CMAKE_FLAGS) -DTESTS=OFF
	cmake --build $(BYG)/normal -j $(JOBS) --target ratingberegning hjaelpefiler manualside_gz

$(BYG)/sanitize/Makefile:
	cmake -S . -B $(BYG)/sanitize -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON

$(BYG)/fuzz/Makefile:
	CXX=clang++ cmake -S . -B $(BYG)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON

run: program
	mkdir -p $(KOERSEL)
	cp $(BYG)/normal/KORNMOD.DAT $(BYG)/normal/KORNMOD.IDX $(KOERSEL)/
	cd $(KOERSEL) && ../$(BYG)/normal/ratingberegning

test: test-normal test-sanitize test-fuzz

# Scenarios that measure something (e.g. idle CPU) write it to maalinger.txt.
test-normal: all
	rm -f $(BYG)/normal/maalinger.txt
	cd $(BYG)/normal && ctest --output-on-failure -j $(JOBS)
	@cat $(BYG)/normal/maalinger.txt 2>/dev/null || true

test-sanitize: $(BYG)/sanitize/Makefile
	cmake --build $(BYG)/sanitize -j $(JOBS)
	rm -f $(BYG)/sanitize/maalinger.txt
	cd $(BYG)/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	@sed 's/^/(ASan+UBSan build) /' $(BYG)/sanitize/maalinger.txt 2>/dev/null || true

test-fuzz: $(BYG)/fuzz/Makefile
	cmake --build $(BYG)/fuzz -j $(JOBS)
	cd $(BYG)/fuzz && ctest --output-on-failure

# The Google Benchmark programs, then the count of bytes written to the
# terminal per idle second, typed character and menu move, then the rating
# list at full size (a synthetic FIDE list: import, size, look-up, memory).
bench: all
	@for b in $(BYG)/normal/tests/*_bench; do [ -x "$$b" ] && "$$b"; done; true
	python3 tests/bench/bytes_pr_tast.py $(BYG)/normal/ratingberegning
	python3 tests/bench/ratingliste_bench.py $(BYG)/normal/ratingberegning $(BYG)/normal/tests/soegetid

install: program
	cmake --install $(BYG)/normal $(if $(PREFIX),--prefix $(PREFIX))

deb:
	cmake -S . -B $(BYG)/deb $(CMAKE_FLAGS) -DTESTS=OFF
	cmake --build $(BYG)/deb -j $(JOBS)
	cd $(BYG)/deb && cpack
	@ls $(BYG)/deb/*.deb

clean:
	rm -rf $(BYG)
