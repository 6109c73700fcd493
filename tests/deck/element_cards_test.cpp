// Tests of the element_cards come here.
