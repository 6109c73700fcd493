// Tests of the three-dimensional cards come here.
