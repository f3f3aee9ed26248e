// The precompiled Qt headers every test program of one kind reuses are built with this library.
