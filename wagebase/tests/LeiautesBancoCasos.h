#pragma once
// Database cases of the bank layouts, run on Firebird and (with FOLHA_PG
// set) on PostgreSQL.
#include "wagebase/banklayouts/nmoxOExportBanrisul.h"
#include "wagebase/banklayouts/nmoxOExportItau.h"
#include "wagebase/banklayouts/nmoxOExportSicredi240.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class LeiautesBanco : public BancoRegras {};

TEST_P(LeiautesBanco, SicrediEnderecoDoEstabelecimento) {
  Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({7, "AVENIDA"}));
  Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC",
          pl::VarArrayOf({"RS", 4318705, "SÃO LEOPOLDO"}));
  Inserir(
      "ESTAB",
      "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGR, ENDERESTAB, NUMENDERESTAB, COMPLENDERESTAB, "
      "CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC",
      pl::VarArrayOf({12, 1, "MATRIZ", 7, "DOS ANDRADAS", "1500", "SALA 2", "93010-000", "RS", 4318705}));
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB", pl::VarArrayOf({12, 2, "FILIAL"}));

  TmoxOExportSicredi240 e;
  e.CodigoEmpresa = 12;
  e.CodigoEstab = 1;
  const TnEnderecoEstabSicredi a = e.LerEnderecoEstab();
  EXPECT_EQ(a.DescrTipoLograd, "AVENIDA");
  EXPECT_EQ(a.Endereco, "DOS ANDRADAS");
  EXPECT_EQ(a.Numero, "1500");
  EXPECT_EQ(a.Complemento, "SALA 2");
  EXPECT_EQ(a.Cep, "93010-000");
  EXPECT_EQ(a.NomeMunic, "SÃO LEOPOLDO");
  EXPECT_EQ(a.SiglaEstado, "RS");

  // Without street type or city, and without a row: empty texts.
  e.CodigoEstab = 2;
  EXPECT_EQ(e.LerEnderecoEstab().Endereco, "");
  e.CodigoEstab = 3;
  EXPECT_EQ(e.LerEnderecoEstab().NomeMunic, "");
}

TEST_P(LeiautesBanco, BanrisulNomeFantasiaDoEstabelecimento) {
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA",
          pl::VarArrayOf({12, 1, "MATRIZ", "São João 2 Ltda."}));
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA",
          pl::VarArrayOf({12, 3, "FILIAL", "Filial"}));
  struct Caso {
    const char* estabs;
    int estab;
    const char* nome;
  } casos[] = {
      {"1..3", 3, "São João 2 Ltda."}, {"1;4", 4, "São João 2 Ltda."}, {"3", 3, "Filial"}, {"", 5, ""}};
  for (const Caso& c : casos) {
    TmoxOExportBanrisul e;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = c.estab;
    e.Estabs = c.estabs;
    EXPECT_EQ(e.GetNomeFantasiaEstab(), c.nome) << c.estabs;
  }
  EXPECT_EQ(TmoxOExportBanrisul::LimparString("São João 2 Ltda."), "Sao Joao  Ltda");
}

TEST_P(LeiautesBanco, ItauTipoDeCalculoDoPeriodo) {
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          pl::VarArrayOf({12, 5, 20, pl::EncodeDate(2026, 3, 1)}));
  TmoxOExportItau e;
  EXPECT_EQ(e.PegarCodigoTipoCalc(12, 5), 20);
  EXPECT_EQ(e.PegarCodigoTipoCalc(12, 6), 0);
}

}  // namespace teste_regras
