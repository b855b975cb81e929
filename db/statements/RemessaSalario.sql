-- The files the bank salary export wrote, by paying account and file
-- sequence number.

-- Whether a file of the paying account had this sequence number (a row),
-- and the lowest number the account's files record (MENOR, null: none).
-- name: RemessaSalario01  kind: query  dialect: any
-- params: pCodigoEmpresa INTEGER, pCodigoEstab INTEGER, pCodigoBanco INTEGER, pNumeroAgencia INTEGER, pNumeroConta VARCHAR(20), pNumeroSeqArq INTEGER
-- columns: USADO, MENOR
SELECT CAST((SELECT COUNT(*) FROM REMESSASALARIO R
               WHERE R.CODIGOEMPRESA = :pCodigoEmpresa AND R.CODIGOESTAB = :pCodigoEstab
                 AND R.CODIGOBANCO = :pCodigoBanco AND R.NUMEROAGENCIA = :pNumeroAgencia
                 AND R.NUMEROCONTA = :pNumeroConta AND R.NUMEROSEQARQ = :pNumeroSeqArq) AS INTEGER) AS USADO,
       (SELECT MIN(M.NUMEROSEQARQ) FROM REMESSASALARIO M
         WHERE M.CODIGOEMPRESA = :pCodigoEmpresa AND M.CODIGOESTAB = :pCodigoEstab
           AND M.CODIGOBANCO = :pCodigoBanco AND M.NUMEROAGENCIA = :pNumeroAgencia
           AND M.NUMEROCONTA = :pNumeroConta) AS MENOR
  FROM ESTABAGENCIA
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOESTAB = :pCodigoEstab
   AND CODIGOBANCO = :pCodigoBanco
   AND NUMEROAGENCIA = :pNumeroAgencia
   AND NUMEROCONTA = :pNumeroConta

-- The file that took a sequence number of the paying account, not yet in
-- place (RemessaSalarioUpd says when it is).
-- name: RemessaSalarioIns  kind: command  dialect: any
-- params: pCodigoEmpresa INTEGER, pCodigoEstab INTEGER, pCodigoBanco INTEGER, pNumeroAgencia INTEGER, pNumeroConta VARCHAR(20), pNumeroSeqArq INTEGER, pNomeArquivo VARCHAR(1000), pDataGeracao TIMESTAMP
INSERT INTO REMESSASALARIO (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROSEQARQ,
                            NOMEARQUIVO, DATAGERACAO, PUBLICADO)
VALUES (:pCodigoEmpresa, :pCodigoEstab, :pCodigoBanco, :pNumeroAgencia, :pNumeroConta, :pNumeroSeqArq,
        :pNomeArquivo, :pDataGeracao, 'N')

-- The file of a recorded number put in place under its name.
-- name: RemessaSalarioUpd  kind: command  dialect: any
-- params: pCodigoEmpresa INTEGER, pCodigoEstab INTEGER, pCodigoBanco INTEGER, pNumeroAgencia INTEGER, pNumeroConta VARCHAR(20), pNumeroSeqArq INTEGER
UPDATE REMESSASALARIO SET PUBLICADO = 'S'
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOESTAB = :pCodigoEstab
   AND CODIGOBANCO = :pCodigoBanco
   AND NUMEROAGENCIA = :pNumeroAgencia
   AND NUMEROCONTA = :pNumeroConta
   AND NUMEROSEQARQ = :pNumeroSeqArq

-- The files recorded for the paying account, the highest number first:
-- PUBLICADO 'N' while the file is not known to be in place.
-- name: RemessaSalario02  kind: query  dialect: any
-- params: pCodigoEmpresa INTEGER, pCodigoEstab INTEGER, pCodigoBanco INTEGER, pNumeroAgencia INTEGER, pNumeroConta VARCHAR(20)
-- columns: NUMEROSEQARQ, NOMEARQUIVO, PUBLICADO, DATAGERACAO
SELECT NUMEROSEQARQ, NOMEARQUIVO, PUBLICADO, DATAGERACAO
  FROM REMESSASALARIO
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOESTAB = :pCodigoEstab
   AND CODIGOBANCO = :pCodigoBanco
   AND NUMEROAGENCIA = :pNumeroAgencia
   AND NUMEROCONTA = :pNumeroConta
 ORDER BY NUMEROSEQARQ DESC

-- A re-send's file takes the record of its number: the name and the time of
-- the file that now pays its payments (whether it reached the folder stays
-- as recorded until RemessaSalarioUpd says it is in place).
-- name: RemessaSalarioUpd2  kind: command  dialect: any
-- params: pNomeArquivo VARCHAR(1000), pDataGeracao TIMESTAMP, pCodigoEmpresa INTEGER, pCodigoEstab INTEGER, pCodigoBanco INTEGER, pNumeroAgencia INTEGER, pNumeroConta VARCHAR(20), pNumeroSeqArq INTEGER
UPDATE REMESSASALARIO SET NOMEARQUIVO = :pNomeArquivo, DATAGERACAO = :pDataGeracao
 WHERE CODIGOEMPRESA = :pCodigoEmpresa
   AND CODIGOESTAB = :pCodigoEstab
   AND CODIGOBANCO = :pCodigoBanco
   AND NUMEROAGENCIA = :pNumeroAgencia
   AND NUMEROCONTA = :pNumeroConta
   AND NUMEROSEQARQ = :pNumeroSeqArq
