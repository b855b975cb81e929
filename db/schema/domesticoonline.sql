-- Online registration of domestic employees on the eSocial portal: the
-- employer's access to the portal (access code and password, or a digital
-- certificate) and the contact data of the employer's partner record.

-- One row per company and employer CPF. USACERTIFICADO '1' logs in with a
-- certificate; TIPOCERTIFICADO '2' one whose PIN the system's dialog asks.
CREATE TABLE ESOCIALCFGSITE (
  CODIGOEMPRESA INTEGER NOT NULL,
  CPFEMPREGADOR VARCHAR(14) NOT NULL,
  NOME VARCHAR(100),
  SENHA VARCHAR(200), -- encrypted ("cifra:v1:" + base64), see platform/core/Segredos.h
  CODIGOACESSO VARCHAR(200), -- encrypted as SENHA
  USACERTIFICADO CHAR(1),
  TIPOCERTIFICADO CHAR(1),
  CONSTRAINT PK_ESOCIALCFGSITE PRIMARY KEY (CODIGOEMPRESA, CPFEMPREGADOR)
);

ALTER TABLE SOCIO ADD DDDFONE VARCHAR(4);
ALTER TABLE SOCIO ADD NUMEROFONE VARCHAR(12);
ALTER TABLE SOCIO ADD DDDCELULAR VARCHAR(4);
ALTER TABLE SOCIO ADD NUMEROCELULAR VARCHAR(12);
ALTER TABLE SOCIO ADD EMAIL VARCHAR(100);
