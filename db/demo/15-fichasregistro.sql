-- What the employee record sheet needs of the demo people: the nationality
-- (10, Brazilian), race/colour (1, white) and marital status (1, single) it
-- requires of every contract's person, where the person has none.
UPDATE FUNCPESSOA SET NACIONALIDADE = 10 WHERE NACIONALIDADE IS NULL;
UPDATE FUNCPESSOA SET RACACOR = 1 WHERE RACACOR IS NULL;
UPDATE FUNCPESSOA SET ESTADOCIVIL = '1' WHERE ESTADOCIVIL IS NULL;
