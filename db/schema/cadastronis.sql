-- NIS batch registration: the country code of the NIS service and the
-- abbreviation of a street type written in the file.
ALTER TABLE PAIS ADD CODIGOPAISNIS INTEGER;
ALTER TABLE TIPOLOGRADOURO ADD SIGLA VARCHAR(10);
