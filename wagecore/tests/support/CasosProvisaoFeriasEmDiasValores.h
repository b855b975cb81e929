#pragma once
// The money and the counting steps of the vacation provision in days against
// a database: the rewrite of a row's INSS columns, the vacation paid in a
// termination or a complementary termination, the months on leave, the
// twelfths of the previous month and the days paid in the period; run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularAvosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxMesesAfastadoProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// Company 1, contract 10, acquisition period from 2023-08-01 to 2024-07-31,
// competence May 2024.
class CasosValoresProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  using F = TnMoxFuncoesProvisaoFeriasEmDias;

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = pl::EncodeDate(2024, 5, 1);
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
  }
  void TearDown() override {
    cur_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static void Evento(int codigo, const std::string& estrut) {
    Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (:C, :E, 1)",
        pl::VarArrayOf({codigo, estrut}));
  }
  TnMoxCarregarCursoresProvisaoFeriasEmDias& Carregar() {
    if (!cur_) cur_ = std::make_unique<TnMoxCarregarCursoresProvisaoFeriasEmDias>(c_);
    cur_->AtualizarCursores(5);
    return *cur_;
  }
  // The container's calculated vacation events of the provision: rows of
  // (acquisition-period start, structure, value).
  void EventosFerias(const std::vector<std::vector<pl::Variant>>& linhas) {
    std::vector<std::vector<pl::Variant>> r;
    for (const auto& l : linhas) r.push_back({1, 10, l[0], l[1], l[2], 11});
    c_.FcurFeriasEvDctoProv = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"CODIGOESTRUT", pl::ftString},
         {"VALOREVENTO", pl::ftFloat}, {"INCIDESOCIALCP"}},
        r, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
  }
  // Twelfths by calendar months of the period, 15 days earning a fraction.
  void TipoContratoEMeses() {
    c_.FcurTipoContrato = teste_container::Cursor({{"PROPORCCALCULOFERIASDIA", pl::ftString}}, {{"0"}});
    c_.curSindicato = teste_container::Cursor({{"CONTRPERAQUIS"}, {"DIASAVOFERIAS"}}, {{1, 15}});
  }
  static TnMoxDadosProvisaoFeriasEmDias Registro(int estab) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(10);
    d.SetDataInicial(pl::EncodeDate(2023, 8, 1));
    d.SetCompet(pl::EncodeDate(2024, 5, 1));
    d.SetOrigemDado(1);
    d.SetProvisaoMesINSS(10);
    d.SetPagoINSS(-20);
    d.SetAjusteINSS(30);
    d.SetDiferencaPagamentoINSS(40);
    d.SetSaldoFinalInss(50);
    d.SetSaldoFinalRemuneracao(1000);
    return d;
  }
  static std::unique_ptr<pl::TnClientDataSet> Linha(int estab) {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS where CODIGOESTAB = :E", pl::Variant(estab));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  std::unique_ptr<TnMoxCarregarCursoresProvisaoFeriasEmDias> cur_;
};

// The five INSS columns of the row of the record's key are rewritten; the
// other columns and the row of another establishment stay.
TEST_P(CasosValoresProvisaoFeriasEmDias, AtualizarINSSReescreveSoAsColunasDoINSS) {
  for (int estab : {2, 3}) TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro(estab)).GravarDados();
  F::AtualizarValoresINSSEmpresa(Registro(2), 11.11, -22.22, 33.33, 44.44, 55.55);
  auto r = Linha(2);
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(r->FieldByName("PROVISAOMESINSS")->AsFloat(), 11.11);
  EXPECT_DOUBLE_EQ(r->FieldByName("PAGOINSS")->AsFloat(), -22.22);
  EXPECT_DOUBLE_EQ(r->FieldByName("AJUSTEINSS")->AsFloat(), 33.33);
  EXPECT_DOUBLE_EQ(r->FieldByName("DIFERENCAPAGAMENTOINSS")->AsFloat(), 44.44);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALINSS")->AsFloat(), 55.55);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALREMUNERACAO")->AsFloat(), 1000);
  auto outra = Linha(3);
  EXPECT_DOUBLE_EQ(outra->FieldByName("PROVISAOMESINSS")->AsFloat(), 10);
  EXPECT_DOUBLE_EQ(outra->FieldByName("SALDOFINALINSS")->AsFloat(), 50);
}

// A value the column cannot hold undoes the whole update and reaches the
// caller; the connection goes on working.
TEST_P(CasosValoresProvisaoFeriasEmDias, FalhaNaAtualizacaoDoINSSDesfazTudo) {
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(Registro(2)).GravarDados();
  EXPECT_THROW(F::AtualizarValoresINSSEmpresa(Registro(2), 11.11, -22.22, 33.33, 44.44, 1e20), std::exception);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());
  auto r = Linha(2);
  EXPECT_DOUBLE_EQ(r->FieldByName("PROVISAOMESINSS")->AsFloat(), 10);
  EXPECT_DOUBLE_EQ(r->FieldByName("SALDOFINALINSS")->AsFloat(), 50);
  F::AtualizarValoresINSSEmpresa(Registro(2), 1, 2, 3, 4, 5);
  EXPECT_DOUBLE_EQ(Linha(2)->FieldByName("SALDOFINALINSS")->AsFloat(), 5);
}

// Without calculated vacation events in the acquisition period, the vacation
// paid comes from the normal termination's vacation events.
TEST_P(CasosValoresProvisaoFeriasEmDias, PagoSemEventosDeFeriasVemDaRescisao) {
  Evento(301, "03.01.01.01");
  Evento(302, "03.01.02.01");
  Evento(303, "98.02.01.01");
  Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DIASFERIAS, TIPORECIBO) values (1, 10, :I, :F, 1, :T, 25, 3)",
      pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 5, 20), Dt(2024, 6, 13)}));
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{301, 1500}, {302, 500}, {303, 100}})
    Sql("insert into FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
        "CODIGOEVENTO, VALOREVENTO) values (1, 10, :I, :F, 1, :E, :V)",
        pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 5, 20), evento, valor}));
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 1, :R, :P, 1)", pl::VarArrayOf({Dt(2024, 5, 19), Dt(2024, 5, 29)}));
  const F::TEstruturas lista = {"03.01.01", "03.01.02"};

  // Events of another acquisition period only.
  EventosFerias({{Dt(2022, 8, 1), "03.01.01.01", 9000.0}});
  auto& cur = Carregar();
  EXPECT_DOUBLE_EQ(F::GetValorPagoRemuneracaoPelaEstrutura(c_, lista, cur), 2000);

  // With events of the period, those.
  EventosFerias({{Dt(2023, 8, 1), "03.01.01.01", 700.0}, {Dt(2023, 8, 1), "03.02.01.01", 50.0}});
  EXPECT_DOUBLE_EQ(F::GetValorPagoRemuneracaoPelaEstrutura(c_, lista, cur), 700);
}

// Complementary terminations: their "05.03" events never count, even when
// the structure contains a listed one; a complementary termination of the
// same month adds the vacation paid in the month.
TEST_P(CasosValoresProvisaoFeriasEmDias, PagoPelaRescisaoComplementar) {
  Evento(311, "05.03.01.01");
  Evento(312, "03.01.01.02");
  Evento(313, "01.01.01.01");
  Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
      "values (1, 10, 2, :R, :P, 2)", pl::VarArrayOf({Dt(2024, 5, 10), Dt(2024, 5, 15)}));
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{311, 70}, {312, 40}, {313, 900}})
    Sql("insert into RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
        "values (1, 10, 2, :E, :V)", pl::VarArrayOf({evento, valor}));
  EventosFerias({{Dt(2023, 8, 1), "03.01.01.01", 1000.0}});
  const F::TEstruturas lista = {"03.01.01"};

  auto& cur = Carregar();
  ASSERT_EQ(cur.CurRescisaoComplementar()->RecordCount(), 3);
  EXPECT_DOUBLE_EQ(F::GetValorPagoRemuneracaoPelaEstruturaComplementar(c_, lista, cur), 1040);

  // A payment difference adds nothing of the month.
  Sql("update RESCISAO set TIPORESCISAO = 3 where COMPLEMENTAR = 2");
  Carregar();
  EXPECT_DOUBLE_EQ(F::GetValorPagoRemuneracaoPelaEstruturaComplementar(c_, lista, cur), 40);
}

// Months on leave from the acquisition period's start: situation code 3 or a
// leave marked as losing vacation; a leave without end up to the vacation
// start; a leave starting after the vacation takes nothing off the others.
TEST_P(CasosValoresProvisaoFeriasEmDias, MesesAfastadoEAvosDoPeriodoCompleto) {
  c_.FDataInicioPerAquis = pl::EncodeDate(2024, 1, 1);
  Sql("insert into SITUACAO (CODIGOSIT, PERDEFERIAS) values (3, 3)");
  Sql("insert into SITUACAO (CODIGOSIT, PERDEFERIAS) values (6, 0)");
  struct Afast {
    pl::Variant inicio, termino;
    int sit;
    const char* perde;
  } afast[] = {
      {Dt(2023, 1, 1), Dt(2023, 6, 1), 3, "0"},                 // before the period: not read
      {Dt(2024, 2, 10), Dt(2024, 5, 9), 3, "0"},                // 2 months
      {Dt(2024, 6, 1), Dt(2024, 8, 15), 6, "1"},                // 2 months
      {Dt(2024, 9, 1), Dt(2024, 12, 30), 6, "0"},               // neither code
      {Dt(2025, 1, 1), pl::Variant::Null(), 3, "0"},            // up to the vacation: 3 months
      {Dt(2025, 6, 1), pl::Variant::Null(), 3, "0"},            // after the vacation: nothing
  };
  for (const auto& a : afast)
    Sql("insert into AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEFERIAS) "
        "values (1, 10, :A, 1, :S, :T, :P)", pl::VarArrayOf({a.inicio, a.sit, a.termino, a.perde}));
  const pl::TDateTime inicioFerias = pl::EncodeDate(2025, 4, 15);
  EXPECT_EQ(TnMoxMesesAfastadoProvisaoFeriasEmDiasUtil::New()
                ->SetContainer(&c_)
                ->SetDataInicioFerias(inicioFerias)
                ->Processar(),
            7);

  // Fifteen whole months and a fraction of 15 days make 16; less 7 on leave.
  TipoContratoEMeses();
  auto avos = [&](int meses, bool truncar) {
    return TnMoxCalcularAvosProvisaoFeriasEmDiasUtil::New()
        ->SetContainer(&c_)
        ->SetDataInicialFerias(inicioFerias)
        ->SetDiasServicoMilitar(0)
        ->SetTruncar(truncar)
        ->SetDiasMesesAfastado(meses)
        ->Processar();
  };
  EXPECT_EQ(avos(0, true), 9);
  EXPECT_EQ(avos(2, false), 14);
  EXPECT_EQ(avos(2, true), 12);
}

// The twelfths of the latest earlier month of the same acquisition period.
TEST_P(CasosValoresProvisaoFeriasEmDias, AvosDaCompetenciaAnterior) {
  auto pegar = [&] { return TnMoxPegarAvosCompetAnteriorProvisaoFeriasEmDiasUtil::New()->SetContainer(&c_)->Processar(); };
  EXPECT_EQ(pegar(), 0);
  struct Linha {
    pl::TDateTime perAquis, compet;
    int avos;
  } linhas[] = {{pl::EncodeDate(2023, 8, 1), pl::EncodeDate(2024, 3, 1), 7},
                {pl::EncodeDate(2023, 8, 1), pl::EncodeDate(2024, 4, 1), 8},
                {pl::EncodeDate(2023, 8, 1), pl::EncodeDate(2024, 5, 1), 9},
                {pl::EncodeDate(2022, 8, 1), pl::EncodeDate(2024, 4, 1), 12}};
  for (const auto& l : linhas) {
    TnMoxDadosProvisaoFeriasEmDias d = Registro(2);
    d.SetDataInicial(l.perAquis);
    d.SetCompet(l.compet);
    d.SetAvos(l.avos);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  EXPECT_EQ(pegar(), 8);
  c_.FCompet = pl::EncodeDate(2024, 4, 1);
  EXPECT_EQ(pegar(), 7);
}

// Days the first receipts pay in the period: the days beyond its last day
// come off, and with the whole bonus in the first month the bonus days they
// took come back; the hour the period's end carries changes nothing.
TEST_P(CasosValoresProvisaoFeriasEmDias, DiasPagosNoPeriodo) {
  struct Recibo {
    pl::Variant inicio, fim;
    double dias, abono;
    int seq;
  };
  struct Caso {
    const char* nome;
    std::vector<Recibo> recibos;
    const char* integra;
    bool fimDoDia;
    double esperado;
  } casos[] = {
      {"29 dias além do período", {{Dt(2024, 5, 30), Dt(2024, 6, 29), 30, 10, 1}}, "0", false, 11},
      {"29 dias, abono todo no primeiro mês", {{Dt(2024, 5, 30), Dt(2024, 6, 29), 30, 10, 1}}, "2", false, 21},
      {"29 dias, fim do período no último instante", {{Dt(2024, 5, 30), Dt(2024, 6, 29), 30, 10, 1}}, "0", true, 11},
      {"4 dias além do período", {{Dt(2024, 5, 6), Dt(2024, 6, 4), 30, 10, 1}}, "0", false, 36},
      {"4 dias, abono todo no primeiro mês", {{Dt(2024, 5, 6), Dt(2024, 6, 4), 30, 10, 1}}, "2", true, 40},
      {"dentro do período", {{Dt(2024, 5, 2), Dt(2024, 5, 31), 30, 0, 1}}, "0", false, 30},
      {"começa depois do período", {{Dt(2024, 6, 1), Dt(2024, 6, 30), 30, 0, 1}}, "0", false, 0},
      {"dois recibos e uma segunda parcela",
       {{Dt(2024, 5, 2), Dt(2024, 5, 11), 10, 0, 1}, {Dt(2024, 5, 20), Dt(2024, 6, 8), 20, 0, 1},
        {Dt(2024, 5, 20), Dt(2024, 6, 8), 20, 0, 2}},
       "0", false, 22},
  };
  for (const auto& caso : casos) {
    Sql("delete from RECIBOFERIAS");
    for (const auto& r : caso.recibos)
      Sql("insert into RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
          "DATAFINALFERIAS, DIASFERIAS, DIASABONO, TIPORECIBO) values (1, 10, :P, :I, :S, :F, :D, :A, 1)",
          pl::VarArrayOf({Dt(2023, 8, 1), r.inicio, r.seq, r.fim, r.dias, r.abono}));
    c_.curSindicato = teste_container::Cursor({{"INTEGABONOFERIAS", pl::ftString}}, {{caso.integra}});
    c_.FDataFinal = caso.fimDoDia ? pl::EndOfTheMonth(c_.FCompet) : pl::EncodeDate(2024, 5, 31);
    TnMoxDadosProvisaoFeriasEmDias d;
    EXPECT_DOUBLE_EQ(TnMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil::New()
                         ->SetContainer(&c_)
                         ->SetDadosProvisao(&d)
                         ->Processar(),
                     caso.esperado)
        << caso.nome;
  }
}

}  // namespace teste
