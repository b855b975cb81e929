-- What a restored copy of a database is checked by.

-- The rows of the tables every database in use fills: the companies, their
-- contracts, the calculation periods, the calculated events and the events
-- of the catalogue; a copy restored in part has one of them empty.
-- name: ConferenciaBanco01  kind: query  dialect: any
-- columns: TABELA "Tabela", LINHAS "Linhas"
-- caption: Linhas das tabelas que um banco em uso tem (conferência de uma cópia restaurada)
SELECT CAST('EMPRESA' AS VARCHAR(31)) AS TABELA, COUNT(*) AS LINHAS FROM EMPRESA
UNION ALL
SELECT CAST('FUNCCONTRATO' AS VARCHAR(31)), COUNT(*) FROM FUNCCONTRATO
UNION ALL
SELECT CAST('PERIODOCALCULO' AS VARCHAR(31)), COUNT(*) FROM PERIODOCALCULO
UNION ALL
SELECT CAST('CALCULOEVENTO' AS VARCHAR(31)), COUNT(*) FROM CALCULOEVENTO
UNION ALL
SELECT CAST('EVENTO' AS VARCHAR(31)), COUNT(*) FROM EVENTO
