#pragma once
// Previous-period postings on Firebird and on PostgreSQL: the period found or
// created with its payment date, the enrolment of a contract with the dates
// of its histories, the results written with origin 3, and the refusal of
// blank conditions.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class LctoEvento : public BancoRegras {
 protected:
  // Company 1 pays the month in advance, company 2 does not, company 3 has
  // no payroll configuration. Company 1 has periods 1 to 3 already.
  // Contract 1 of company 1: union 7 from 2020 and 9 from 2023, two salary
  // rows on the same day (SEQ 1 and 2), a later salary in 2025.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, PGTOFOLHAMENSALADTO", pl::VarArrayOf({1, 1}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, PGTOFOLHAMENSALADTO", pl::VarArrayOf({2, 0}));
    for (int per = 1; per <= 3; ++per)
      Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO",
              pl::VarArrayOf({1, per, 1, D(2024, per, 1), D(2024, per, 28)}));
    Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND",
            pl::VarArrayOf({1, 1, D(2020, 1, 1), 7}));
    Inserir("FUNCSINDICATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND",
            pl::VarArrayOf({1, 1, D(2023, 1, 1), 9}));
    Inserir("SINDCONTRIB", "CODIGOSIND, CONTRIBSIND, DATAINICIAL", pl::VarArrayOf({9, 1, D(2023, 3, 1)}));
    Inserir("SINDCONTRIB", "CODIGOSIND, CONTRIBSIND, DATAINICIAL", pl::VarArrayOf({7, 1, D(2023, 4, 1)}));
    Inserir("SINDCONVENCAO", "CODIGOSIND, DATAEFEITO, DATAINICIAL", pl::VarArrayOf({9, D(2023, 2, 1), D(2023, 2, 1)}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", pl::VarArrayOf({1, 1, D(2021, 6, 1), 1}));
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL", pl::VarArrayOf({1, 1, D(2022, 2, 1)}));
    for (int seq : {1, 2})
      Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
              pl::VarArrayOf({1, 1, D(2024, 1, 1), seq, 1, 1000.0 * seq}));
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            pl::VarArrayOf({1, 1, D(2025, 1, 1), 3, 1, 5000.0}));
  }
  static pl::Variant Campo(const std::string& tabela, const std::string& campo, const std::string& cond) {
    return pl::TnDMSQLDataSet().PegarValorCampo(tabela, campo, cond);
  }
  static pl::TDateTime Dt(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
};

// The period of a competence: created once with the next code and the payment
// date the company's configuration gives, found again afterwards.
TEST_P(LctoEvento, PeriodoCriadoUmaVezComDataDePagamento) {
  struct Caso {
    const char* oque;
    int empresa, tipo;
    bool importacao;
    pl::TDateTime pgtoEsperado;  // 0: the moment of posting
    int codigoEsperado;
  };
  const Caso casos[] = {
      {"adiantado: último dia do mês", 1, 1, false, Dt(2024, 5, 31), 4},
      {"quinto dia útil do mês seguinte (sábado conta)", 2, 1, false, Dt(2024, 6, 6), 1},
      {"sem configuração: momento do lançamento", 3, 1, false, 0, 1},
      {"importação eSocial: data informada", 1, 1, true, Dt(2024, 7, 3), 4},
      {"outro tipo de cálculo: data informada", 2, 11, false, Dt(2024, 7, 3), 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    pl::ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE COMPET = " + pl::DataParaSQL(Dt(2024, 5, 1)));
    TnMoxUtilLctoEvento u(c.empresa, Dt(2024, 5, 1), Dt(2024, 5, 31), "ID1", c.importacao, Dt(2024, 7, 3), c.tipo);
    const int cod = u.VerificaCriaPerCalculo()->RetornaCodigoPerCalculoIns();
    EXPECT_EQ(cod, c.codigoEsperado);
    const std::string k = "CODIGOEMPRESA = " + std::to_string(c.empresa) + " AND CODIGOPERCALCULO = " + std::to_string(cod);
    auto p = Campo("PERIODOCALCULO",
                   "CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET, SEQ, "
                   "POSSUIPARCELAMENTO",
                   k);
    ASSERT_TRUE(p.IsArray());
    EXPECT_EQ(p[0].AsInteger(), c.tipo);
    EXPECT_EQ(pl::DateOf(p[1].AsDateTime()), Dt(2024, 5, 1));
    EXPECT_EQ(pl::DateOf(p[2].AsDateTime()), Dt(2024, 5, 1));
    EXPECT_EQ(pl::DateOf(p[3].AsDateTime()), Dt(2024, 5, 31));
    const pl::TDateTime pgto = c.pgtoEsperado ? c.pgtoEsperado : pl::DateOf(pl::Now());
    EXPECT_EQ(pl::DateOf(p[4].AsDateTime()), pgto);
    EXPECT_EQ(pl::DateOf(p[5].AsDateTime()), pgto);
    EXPECT_EQ(p[6].AsInteger(), 0);
    EXPECT_EQ(pl::VarToStr(p[7]), "0");
    // Found again: no second row, the stored payment date comes back.
    TnMoxUtilLctoEvento u2(c.empresa, Dt(2024, 5, 1), Dt(2024, 5, 31), "ID1", c.importacao, Dt(2030, 1, 1), c.tipo);
    EXPECT_EQ(u2.VerificaCriaPerCalculo()->RetornaCodigoPerCalculoIns(), cod);
    EXPECT_EQ(Contar("PERIODOCALCULO", "COMPET = " + pl::DataParaSQL(Dt(2024, 5, 1))), 1);
  }
}

// The enrolment takes the dates of the histories in force at the end of the
// range, the salary row with the higher SEQ of one start date, the union of
// the latest union history, and writes the identifier row once.
TEST_P(LctoEvento, InscricaoComDatasDosHistoricos) {
  TnMoxUtilLctoEvento u(1, Dt(2024, 5, 1), Dt(2024, 5, 31), "IDE-05", false, 0, 1);
  const int per = u.VerificaCriaPerCalculo()->RetornaCodigoPerCalculoIns();
  u.InserirFuncPerCalculo(1, per);
  u.InserirFuncPerCalculo(2, per);  // no histories at all
  const std::string k = "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(per);
  auto f = Campo("FUNCPERCALCULO",
                 "DATACARGO, DATAESCALA, DATALOCAL, DATASALARIO, SEQFUNCSALARIO, DATAPGTOFOLHA, SEQCALCULO, "
                 "EMITEENVEL, CODIGOEMPRESAIMP, CODIGOPERCALCIMP, ORIGEMDADO, DATAFUNCSINDICATO, DATASINDCONVENCAO, "
                 "DATASINDCONTRIB1, DATASINDCONTRIB2, CODIGOSIND, GERARESOCIAL",
                 k + " AND CODIGOFUNCCONTR = 1");
  ASSERT_TRUE(f.IsArray());
  EXPECT_EQ(pl::DateOf(f[0].AsDateTime()), Dt(2022, 2, 1));
  EXPECT_TRUE(f[1].IsNull());
  EXPECT_EQ(pl::DateOf(f[2].AsDateTime()), Dt(2021, 6, 1));
  EXPECT_EQ(pl::DateOf(f[3].AsDateTime()), Dt(2024, 1, 1));
  EXPECT_EQ(f[4].AsInteger(), 2);
  EXPECT_EQ(pl::DateOf(f[5].AsDateTime()), Dt(2024, 5, 31));
  EXPECT_EQ(f[6].AsInteger(), 0);
  EXPECT_EQ(pl::VarToStr(f[7]), "1");
  EXPECT_EQ(f[8].AsInteger(), 1);
  EXPECT_TRUE(f[9].IsNull());
  EXPECT_EQ(f[10].AsInteger(), 3);
  EXPECT_EQ(pl::DateOf(f[11].AsDateTime()), Dt(2023, 1, 1));
  EXPECT_EQ(pl::DateOf(f[12].AsDateTime()), Dt(2023, 2, 1));
  EXPECT_EQ(pl::DateOf(f[13].AsDateTime()), Dt(2023, 3, 1));  // union 9's, not union 7's
  EXPECT_TRUE(f[14].IsNull());
  EXPECT_EQ(f[15].AsInteger(), 9);
  EXPECT_EQ(f[16].AsInteger(), 1);
  EXPECT_TRUE(Campo("FUNCPERCALCULO", "CODIGOSIND", k + " AND CODIGOFUNCCONTR = 2").IsNull());
  EXPECT_EQ(pl::VarToStr(Campo("ESOCIALIDEDMDEVS1210", "IDEDMDEVMENSAL", k + " AND CODIGOFUNCCONTR = 1")), "IDE-05");
  EXPECT_EQ(Contar("ESOCIALIDEDMDEVS1210"), 2);

  // An enrolled contract keeps its row and gets no identifier row.
  Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO",
          pl::VarArrayOf({1, 5, per, D(2019, 1, 1)}));
  u.InserirFuncPerCalculo(5, per);
  u.InserirFuncPerCalculo(1, per);
  EXPECT_EQ(pl::DateOf(Campo("FUNCPERCALCULO", "DATACARGO", k + " AND CODIGOFUNCCONTR = 5").AsDateTime()),
            Dt(2019, 1, 1));
  EXPECT_EQ(Contar("ESOCIALIDEDMDEVS1210"), 2);
  EXPECT_EQ(Contar("FUNCPERCALCULO"), 3);
}

// Results: insert then update by the key whatever the filter; class types of
// teachers moved or added; variable events of non-teachers only on the row
// without class type. Every row written carries origin 3.
TEST_P(LctoEvento, ResultadosGravadosComOrigem3) {
  TnMoxUtilLctoEvento u(1, Dt(2024, 2, 1), Dt(2024, 2, 29), "", false, 0, 1);
  const std::string k = "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150";
  u.AtualizaInsereCalculoEvento(k, 2, 1, 150, 10, 20, 30);
  u.AtualizaInsereCalculoEvento("CODIGOEMPRESA = 1", 2, 1, 150, 11, 21, 31);  // wider filter: update by key
  EXPECT_EQ(Contar("CALCULOEVENTO"), 1);
  auto ce = Campo("CALCULOEVENTO", "BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO", k);
  EXPECT_DOUBLE_EQ(ce[0].AsFloat(), 11);
  EXPECT_DOUBLE_EQ(ce[2].AsFloat(), 31);
  EXPECT_EQ(ce[3].AsInteger(), 3);

  u.AtualizaInsereAulaProf(1, 2, 3, 1, 2, 1, 150, pl::Variant::Null());  // null old class: insert
  u.AtualizaInsereAulaProf(4, 5, 6, 2, 2, 1, 150, pl::Variant(1));        // moves class 1 to 2
  u.AtualizaInsereAulaProf(7, 8, 9, 3, 2, 1, 150, pl::Variant(8));        // unmatched: insert
  EXPECT_EQ(Contar("CALCULOPROF"), 2);
  auto cp = Campo("CALCULOPROF", "VALOREVENTO, SEQ, ORIGEMDADO", k + " AND CODIGOPROFTIPOAULA = 2");
  EXPECT_DOUBLE_EQ(cp[0].AsFloat(), 6);
  EXPECT_EQ(cp[1].AsInteger(), 1);
  EXPECT_EQ(cp[2].AsInteger(), 3);
  EXPECT_EQ(Campo("CALCULOPROF", "SEQ", k + " AND CODIGOPROFTIPOAULA = 3").AsInteger(), 2);

  Inserir("EVENTOVARIAVEL", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, VALOREVENTO, CODIGOPROFTIPOAULA",
          pl::VarArrayOf({1, 1, 2, 150, 5, 50.0, 4}));
  u.AtualizaInsereEventoVariavel(1, 60, pl::Variant::Null(), 2, 1, 150, pl::Variant::Null());  // inserts SEQ 6
  u.AtualizaInsereEventoVariavel(1, 70, pl::Variant::Null(), 2, 1, 150, pl::Variant::Null());  // updates it
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 2);
  EXPECT_DOUBLE_EQ(Campo("EVENTOVARIAVEL", "VALOREVENTO", k + " AND CODIGOPROFTIPOAULA = 4").AsFloat(), 50);
  auto ev = Campo("EVENTOVARIAVEL", "VALOREVENTO, SEQ, ORIGEMDADO, BUSCARULTVALORCALC", k + " AND CODIGOPROFTIPOAULA IS NULL");
  EXPECT_DOUBLE_EQ(ev[0].AsFloat(), 70);
  EXPECT_EQ(ev[1].AsInteger(), 6);
  EXPECT_EQ(ev[2].AsInteger(), 3);
  EXPECT_EQ(pl::VarToStr(ev[3]), "0");

  u.DeleteEventoVariavel(k + " AND CODIGOPROFTIPOAULA IS NULL");
  u.DeleteCalculoProf(k);
  u.DelteCalculoEvento(k);
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 1);
  EXPECT_EQ(Contar("CALCULOPROF"), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 0);
}

// The recording that owns the tables meanwhile (rows read once per period,
// writes waiting) writes exactly what the plain one writes: existing and new
// results, variable events with and without class type, enrolments with tax
// rows, an enrolled contract and a period created on the way.
TEST_P(LctoEvento, GravacaoExclusivaEscreveOMesmo) {
  Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO",
          pl::VarArrayOf({1, 4, 2, D(2019, 1, 1)}));
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ", pl::VarArrayOf({1, 2, 3, 1}));
  Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ", pl::VarArrayOf({1, 2, 3, 2}));
  for (int ev : {150, 152})
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, 1, 2, ev, 1.0}));
  const struct {
    int ev, seq;
    pl::Variant classe;
  } variaveis[] = {{150, 5, pl::Variant::Null()}, {150, 6, 4}, {152, 7, pl::Variant::Null()}, {154, 8, 0}};
  for (const auto& v : variaveis)
    Inserir("EVENTOVARIAVEL", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, VALOREVENTO, "
                              "CODIGOPROFTIPOAULA",
            pl::VarArrayOf({1, 1, 2, v.ev, v.seq, 5.0, v.classe}));

  auto gravar = [](bool exclusiva) {
    TnMoxUtilLctoEvento u(1, Dt(2024, 2, 1), Dt(2024, 5, 31), "IDE", false, 0, 1);
    u.SetGravacaoExclusiva(exclusiva);
    pl::TAdiamentoGravacao adiamento;
    for (int f : {1, 3, 4}) u.InserirFuncPerCalculo(f, 2);
    u.AtualizaInsereCalculoEvento(2, 1, 150, 1.125, 2, 3.335);  // stored: updated
    u.AtualizaInsereCalculoEvento(2, 1, 151, 4, 5, 6);          // new
    u.AtualizaInsereCalculoEvento(2, 1, 151, 7, 8, 9);          // written above: updated
    u.DelteCalculoEvento(2, 1, 152);
    u.DelteCalculoEvento(2, 1, 153);  // none
    u.DeleteEventoVariavel(2, 1, 150, 0);
    u.DeleteEventoVariavel(2, 1, 152, TnMoxUtilLctoEvento::kQualquerClasse);
    u.DeleteEventoVariavel(2, 1, 154, 0);  // a class stored as 0 is not "without class"
    u.AtualizaInsereEventoVariavel(1, 60, 3, 2, 1, 150, pl::Variant(4));          // moves class 4 to 3
    u.AtualizaInsereEventoVariavel(1, 70, pl::Variant::Null(), 2, 1, 151, pl::Variant::Null());  // new
    u.DeleteEventoVariavel(2, 1, 150, 4);  // moved away: none
    u.DeleteEventoVariavel(2, 1, 150, 3);
    u.DeleteEventoVariavel(2, 1, 151, TnMoxUtilLctoEvento::kQualquerClasse);
    u.SetCompet(Dt(2024, 5, 1));
    const int novo = u.VerificaCriaPerCalculo()->RetornaCodigoPerCalculoIns();
    u.SetCompet(Dt(2024, 2, 1));
    u.VerificaCriaPerCalculo();
    u.SetCompet(Dt(2024, 5, 1));
    u.VerificaCriaPerCalculo();
    for (int f : {1, 2, 1}) u.InserirFuncPerCalculo(f, novo);
    u.AtualizaInsereCalculoEvento(novo, 2, 150, 1, 1, 1);
    u.DeleteEventoVariavel(novo, 2, 150, TnMoxUtilLctoEvento::kQualquerClasse);
    adiamento.Concluir();
    // Every row but the moment of posting, in key order.
    std::string r;
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "ESOCIALIDEDMDEVS1210", "CALCULOEVENTO", "EVENTOVARIAVEL"}) {
      auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + t + " ORDER BY 1, 2, 3");
      for (ds->First(); !ds->Eof(); ds->Next()) {
        r += t;
        for (int i = 0; i < ds->FieldCount(); ++i)
          if (ds->Fields(i)->FieldName() != "DATAHORALCTO") r += "|" + pl::VarToStr(ds->Fields(i)->AsVariant());
        r += "\n";
      }
    }
    return r;
  };
  pl::ComecarTransacao();
  const std::string comum = gravar(false);
  pl::DesfazerTransacao();
  pl::ComecarTransacao();
  const std::string exclusiva = gravar(true);
  pl::DesfazerTransacao();
  EXPECT_EQ(exclusiva, comum);
  EXPECT_NE(comum.find("CALCULOEVENTO|1|1|2|150|1,125|2|3,34"), std::string::npos) << comum;
  EXPECT_NE(comum.find("EVENTOVARIAVEL|1|1|2|154"), std::string::npos) << comum;
}

// A blank condition never reaches the database: nothing is deleted.
TEST_P(LctoEvento, FiltroVazioRecusado) {
  Inserir("EVENTOVARIAVEL", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ", pl::VarArrayOf({1, 1, 2, 150, 1}));
  Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO", pl::VarArrayOf({1, 1, 2, 150}));
  Inserir("CALCULOPROF", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, CODIGOPROFTIPOAULA, SEQ",
          pl::VarArrayOf({1, 1, 2, 150, 1, 1}));
  TnMoxUtilLctoEvento u(1, Dt(2024, 2, 1), Dt(2024, 2, 29), "", false, 0, 1);
  for (const std::string filtro : {"", "   ", "\r\n"}) {
    EXPECT_NE(MensagemDe([&] { u.DeleteEventoVariavel(filtro); }).find("o filtro não pode ser vazio"), std::string::npos);
    EXPECT_NE(MensagemDe([&] { u.DeleteCalculoProf(filtro); }).find("DeleteCalculoProf"), std::string::npos);
    EXPECT_NE(MensagemDe([&] { u.DelteCalculoEvento(filtro); }).find("DelteCalculoEvento"), std::string::npos);
    EXPECT_NE(MensagemDe([&] { u.AtualizaInsereCalculoEvento(filtro, 2, 1, 150, 1, 1, 1); }), "");
  }
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 1);
  EXPECT_EQ(Contar("CALCULOEVENTO"), 1);
  EXPECT_EQ(Contar("CALCULOPROF"), 1);
}

}  // namespace teste_regras
