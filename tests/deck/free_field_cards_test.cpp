// Tests of the free_field_cards come here.
