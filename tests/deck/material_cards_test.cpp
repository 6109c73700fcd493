// Tests of the material_cards come here.
