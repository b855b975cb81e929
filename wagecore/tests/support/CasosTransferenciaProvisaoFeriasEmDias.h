#pragma once
// The vacation provision in days of one employee against a database, in the
// month of a branch transfer (the old branch's balances carried into the new
// row, the old branch's exit row) and in a complementary termination of the
// competence (the second pass that rewrites the row). The value steps of the
// month are answered by a test driver; run unchanged on Firebird and on
// PostgreSQL.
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
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// The driver with its collaborators and the value steps of the month given
// by the test: each step is noted, and the month's movement gets fixed
// amounts so that the rows show what the transfer and the complementary pass
// do with them. The transfer, the exit row and the complementary totals are
// the driver's own.
class TProvisaoTransferenciaTeste : public TnMoxCalcularProvisaoFeriasEmDias {
 public:
  explicit TProvisaoTransferenciaTeste(TCalculoContainer& container)
      : TnMoxCalcularProvisaoFeriasEmDias(container), FC(container) {}
  std::vector<std::string> passos;

 protected:
  int ProcessarAvosFerias(pl::TDateTime, int) override { return 10; }
  int PegarAvosCompetAnterior() override { return 9; }
  double GetDiasDireitoFerias() override { return 30; }
  double GetAvosDiasFerias() override { return 2.5; }
  int GetDiasFaltasAcumuladasHorasInformadas() override { return 0; }
  void PercorrerCursorProvisaoFeriasPagas() override { passos.push_back("PagasAnteriores"); }
  void CalcularEvento() override { passos.push_back("Evento"); }
  void CalcularDadosGPSEmpresa() override {}
  void CalcularRemuneracaoEBases() override {}
  void CalcularPercentuaisTerceirosERateFap() override {}
  void CalcularPercentualAposentadoriaEspecial() override {}
  void CalcularBasesTerco() override {}
  // The previous competence's row of the same branch, as the month's step
  // would load it; nothing in a transfer month.
  void CalcularSaldoAnterior() override {
    passos.push_back("SaldoAnterior");
    if (TnMoxFuncoesProvisaoFeriasEmDias::IsGeraValorTransferenciaFilial(FC, CursoresProvisao()) &&
        TnMoxFuncoesProvisaoFeriasEmDias::IsCompetTrocaFilial(FC, CursoresProvisao()))
      return;
    Dados().SetSaldoAnteriorRemuneracao(500);
    Dados().SetSaldoAnteriorTercoFerias(166.67);
    Dados().SetSaldoAnteriorInss(100);
    Dados().SetSaldoAnteriorFgts(53.33);
    Dados().SetSaldoAnteriorPis(6.67);
  }
  void CalcularProvisaoMes() override {
    passos.push_back("Mes");
    Dados().SetProvisaoMesRemuneracao(250);
    Dados().SetProvisaoMesINSS(50);
  }
  void CalcularPagos() override {
    passos.push_back("Pagos");
    Dados().SetPagoRemuneracao(-120);
    Dados().SetPagoINSS(-24);
  }
  void CalcularPagoFGTS() override {
    passos.push_back("PagoFGTS");
    Dados().SetPagoFGTS(-8);
  }
  void CalcularPagoINSS() override { passos.push_back("PagoINSS"); }
  void CalcularPagoPis() override {
    passos.push_back("PagoPis");
    Dados().SetPagoPIS(-1);
  }
  // Final balances from the days, as the month's step: 0 with no days left.
  void CalcularSaldosFinais() override {
    passos.push_back("SaldosFinais");
    Dados().SetSaldoFinalRemuneracao(Dados().DiasSaldoCompet() * 50);
  }
  void CalcularAjuste() override { passos.push_back("Ajuste"); }
  // The settled row's payment differences by the rule book's closing value
  // (final balance less previous balance, month and paid).
  void CalcularDiferenca() override {
    passos.push_back("Diferenca");
    TnMoxDadosProvisaoFeriasEmDias& d = Dados();
    if (TnMoxFuncoesProvisaoFeriasEmDias::IsProvisaoAberta(d)) return;
    d.SetDiferencaPagamentoRemuneracao(TnMoxFuncoesProvisaoFeriasEmDias::GetCalculoAjusteRemuneracao(d));
    d.SetDiferencaPagamentoTercoFerias(TnMoxFuncoesProvisaoFeriasEmDias::GetCalculoAjusteTercoFerias(d));
  }
  void GravarDadosRateioNormal() override { passos.push_back("Rateio"); }
  void GravarDadosRateioRescComplementar() override { passos.push_back("RateioRescCompl"); }

 private:
  TnMoxDadosProvisaoFeriasEmDias& Dados() { return *DadosProvisao(); }
  TCalculoContainer& FC;
};

// Company 1, contract 10, acquisition period 2023-08-01 to 2024-07-31,
// competence May 2024; the contract was in branch 3 from its start and had
// April's row there.
class CasosTransferenciaProvisaoFeriasEmDias : public ::testing::TestWithParam<pl::TTipoCon> {
 public:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir().SetUsuario(7, "Ana");
    Sql("insert into PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) values (1, 10, :I, :F)",
        pl::VarArrayOf({Dt(2023, 8, 1), Dt(2024, 7, 31)}));
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, 3, 1)",
        Dt(2023, 8, 1));
    c_.FCodigoEmpresa = 1;
    c_.FCodigoFuncContr = 10;
    c_.FCompet = pl::EncodeDate(2024, 5, 1);
    c_.FDataInicial = c_.FCompet;
    c_.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c_.FDataInicioPerAquis = pl::EncodeDate(2023, 8, 1);
    c_.FDataFinalPerAquis = pl::EncodeDate(2024, 7, 31);
    c_.FcurCfgEmpresaMox = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"COMPETOPCAOCALCPATRONAL", pl::ftDate}, {"CALCULOFALTAS"}},
        {{1, pl::Variant::Null(), 0}});
    c_.FcurFuncionario = teste_container::Cursor(
        {{"DATANASC", pl::ftDate}, {"CATEGESOCIAL"}, {"DATAADM", pl::ftDate}, {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"}, {"ANTECIPDECIMOTERCEIROEFERIAS", pl::ftString}},
        {{Dt(2000, 1, 1), 101, Dt(2023, 8, 1), 0, 0, "0"}});
  }
  void TearDown() override {
    driver_.reset();
    pl::FecharConexao();
    db_.reset();
  }

  static pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }

  // A stored row of contract 10 with its five final balances.
  static void LinhaAnterior(int estab, int mes, double remuneracao, double terco, double inss, double fgts,
                            double pis) {
    TnMoxDadosProvisaoFeriasEmDias d;
    d.SetCodigoEmpresa(1);
    d.SetCodigoEstab(estab);
    d.SetCodigoFuncContr(10);
    d.SetDataInicial(pl::EncodeDate(2023, 8, 1));
    d.SetCompet(pl::EncodeDate(2024, mes, 1));
    d.SetAvos(9);
    d.SetSaldoFinalRemuneracao(remuneracao);
    d.SetSaldoFinalTercoFerias(terco);
    d.SetSaldoFinalInss(inss);
    d.SetSaldoFinalFgts(fgts);
    d.SetSaldoFinalPis(pis);
    TnMoxGravarDadosProvisaoFeriasEmDiasUtil(d).GravarDados();
  }
  static void Transferencia(pl::Variant data, int estab, int tipo) {
    Sql("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
        "values (1, 10, :D, :E, :T)",
        pl::VarArrayOf({data, estab, tipo}));
  }
  static void Evento(int codigo, const char* estrutura) {
    Sql("insert into EVENTO (CODIGOEVENTO, CODIGOESTRUT, TIPOEVENTO) values (:C, :E, 1)",
        pl::VarArrayOf({codigo, std::string(estrutura)}));
  }
  // Complementary termination 2 of contract 10 paying the given events.
  static void RescisaoComplementar(int tipo, pl::Variant data, pl::Variant pgto,
                                   const std::vector<std::pair<int, double>>& eventos) {
    Sql("insert into RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO) "
        "values (1, 10, 2, :R, :P, :T)",
        pl::VarArrayOf({data, pgto, tipo}));
    for (const auto& [evento, valor] : eventos)
      Sql("insert into RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) "
          "values (1, 10, 2, :E, :V)",
          pl::VarArrayOf({evento, valor}));
  }

  TProvisaoTransferenciaTeste& Calcular(int estab) {
    driver_ = std::make_unique<TProvisaoTransferenciaTeste>(c_);
    driver_->IniciarProvisao(estab, std::string());
    driver_->Calcular();
    return *driver_;
  }
  // The stored May rows of a branch.
  static std::unique_ptr<pl::TnClientDataSet> Linha(int estab) {
    return pl::ExecutarSQL("select * from PROVISAOFERIASEMDIAS where CODIGOESTAB = :E and COMPET = :C",
                           pl::VarArrayOf({estab, Dt(2024, 5, 1)}));
  }
  static double Valor(pl::TnClientDataSet& ds, const char* coluna) { return ds.FieldByName(coluna)->AsFloat(); }

  std::unique_ptr<pl::TBancoTeste> db_;
  TCalculoContainer c_;
  std::unique_ptr<TProvisaoTransferenciaTeste> driver_;
};

// ---- Branch transfer ---------------------------------------------------------------------------------

// Only a transfer of kind 1 dated in the competence carries April's final
// balances of the old branch into the new row and writes the old branch's
// exit row; with a transfer of kind 2 or of another month the branch's own
// April row (700.00) is its previous balance, never a transfer, and no exit
// row is written.
TEST_P(CasosTransferenciaProvisaoFeriasEmDias, TransferenciaDeFilialNoMes) {
  struct Caso {
    const char* nome;
    pl::Variant data;
    int tipo;
    int estab;  // the branch of May's row
    bool carrega;
  } casos[] = {
      {"tipo 1 em 15 de maio", Dt(2024, 5, 15), 1, 5, true},
      {"tipo 1 em 1º de maio", Dt(2024, 5, 1), 1, 5, true},
      {"tipo 2 em 15 de maio", Dt(2024, 5, 15), 2, 5, false},
      {"tipo 1 em junho, maio ainda na filial 3", Dt(2024, 6, 3), 1, 3, false},
  };
  for (const auto& caso : casos) {
    Sql("delete from PROVISAOFERIASEMDIAS");
    Sql("delete from FUNCLOCAL where CODIGOESTAB = 5");
    LinhaAnterior(3, 4, 1000, 333.33, 200, 80, 10);
    LinhaAnterior(5, 4, 700, 233.33, 140, 56, 7);
    Transferencia(caso.data, 5, caso.tipo);
    auto& d = Calcular(caso.estab);

    const TnMoxDadosProvisaoFeriasEmDias& r = *d.DadosProvisao();
    const double k = caso.carrega ? 1 : 0;
    EXPECT_DOUBLE_EQ(r.TransferenciaFilialRemuneracao(), 1000 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(r.TransferenciaFilialTercoFerias(), 333.33 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(r.TransferenciaFilialInss(), 200 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(r.TransferenciaFilialFgts(), 80 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(r.TransferenciaFilialPis(), 10 * k) << caso.nome;

    auto nova = Linha(caso.estab);
    ASSERT_EQ(nova->RecordCount(), 1) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "TRANSFERENCIAFILIALREMUNERACAO"), 1000 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "TRANSFERENCIAFILIALPIS"), 10 * k) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "PAGOREMUNERACAO"), -120) << caso.nome;

    if (!caso.carrega) {
      EXPECT_TRUE(Linha(caso.estab == 5 ? 3 : 5)->IsEmpty()) << caso.nome;
      continue;
    }
    auto saida = Linha(3);
    // The old branch: April's balances as previous ones, leaving by the
    // transfer, with no movement of its own in the month.
    ASSERT_EQ(saida->RecordCount(), 1) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORREMUNERACAO"), 1000) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORTERCOFERIAS"), 333.33) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORINSS"), 200) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORFGTS"), 80) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORPIS"), 10) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALREMUNERACAO"), -1000) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALTERCOFERIAS"), -333.33) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALINSS"), -200) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALFGTS"), -80) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALPIS"), -10) << caso.nome;
    for (const char* coluna : {"PROVISAOMESREMUNERACAO", "PROVISAOMESINSS", "PAGOREMUNERACAO", "PAGOINSS",
                               "SALDOFINALREMUNERACAO"})
      EXPECT_DOUBLE_EQ(Valor(*saida, coluna), 0) << caso.nome << " " << coluna;
  }
}

// The old branch without a row of the previous competence: nothing to
// carry, and its exit row holds no balance.
TEST_P(CasosTransferenciaProvisaoFeriasEmDias, FilialAntigaSemLinhaAnterior) {
  LinhaAnterior(5, 4, 700, 0, 0, 0, 0);  // the new branch's own April row is not the transfer's
  Transferencia(Dt(2024, 5, 15), 5, 1);
  auto& d = Calcular(5);
  EXPECT_DOUBLE_EQ(d.DadosProvisao()->TransferenciaFilialRemuneracao(), 0);
  auto saida = Linha(3);
  ASSERT_EQ(saida->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(Valor(*saida, "SALDOANTERIORREMUNERACAO"), 0);
  EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALREMUNERACAO"), 0);
  EXPECT_EQ(Linha(5)->RecordCount(), 1);
}

// ---- Complementary termination ----------------------------------------------------------------------

// The second pass of a complementary termination of the competence: status
// 2, the previous balance only for a same-month termination or a
// collective-agreement one whose termination month is not before the
// competence, and the remuneration and one-third paid by the complementary
// termination (its "05.03" events never count); the payment differences are
// then −(previous balance + paid).
TEST_P(CasosTransferenciaProvisaoFeriasEmDias, SegundaPassagemDaRescisaoComplementar) {
  Evento(100, "05.03.01.01");  // a complementary-termination event of the list's ending, not counted
  Evento(201, "05.10.01.01");  // vacation remuneration
  Evento(202, "05.11.09.01");  // vacation averages
  Evento(203, "05.10.50.01");  // one-third
  Evento(204, "06.01.01.01");  // outside both lists
  // Vacation of the period paid in the month (added for a same-month
  // complementary termination only).
  c_.FcurFeriasEvDctoProv = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"CODIGOESTRUT", pl::ftString},
       {"VALOREVENTO", pl::ftFloat}},
      {{1, 10, Dt(2023, 8, 1), "03.01.01.01", 2000.0}, {1, 10, Dt(2023, 8, 1), "03.01.50.01", 666.67}});
  const std::vector<std::pair<int, double>> eventos = {{100, 50}, {201, 900}, {202, 100}, {203, 333.33}, {204, 70}};
  struct Caso {
    const char* nome;
    int tipo;
    pl::Variant data, pgto;
    pl::TDateTime demissao;
    bool saldoAnterior;
    double pagoRemuneracao, pagoTerco;
  } casos[] = {
      {"mesmo mês (tipo 2)", 2, Dt(2024, 5, 10), Dt(2024, 5, 15), pl::EncodeDate(2024, 5, 10), true, -3000, -1000},
      {"diferença de pagamento (tipo 3)", 3, Dt(2024, 4, 10), Dt(2024, 5, 15), pl::EncodeDate(2024, 4, 10), false,
       -1000, -333.33},
      {"outras verbas (tipo 4)", 4, Dt(2024, 4, 10), Dt(2024, 5, 15), pl::EncodeDate(2024, 4, 10), false, -1000,
       -333.33},
      {"dissídio, demissão em maio (tipo 5)", 5, Dt(2024, 5, 10), Dt(2024, 5, 20), pl::EncodeDate(2024, 5, 10), true,
       -1000, -333.33},
      {"dissídio, demissão em abril (tipo 5)", 5, Dt(2024, 5, 10), Dt(2024, 5, 20), pl::EncodeDate(2024, 4, 10), false,
       -1000, -333.33},
  };
  for (const auto& caso : casos) {
    Sql("delete from RESCISAOEVENTO");
    Sql("delete from RESCISAO");
    Sql("delete from PROVISAOFERIASEMDIAS");
    RescisaoComplementar(caso.tipo, caso.data, caso.pgto, eventos);
    c_.FDataDemFunc = caso.demissao;
    auto& d = Calcular(3);

    std::vector<std::string> esperado = {"PagasAnteriores", "Evento"};
    if (caso.saldoAnterior) esperado.push_back("SaldoAnterior");
    for (const char* p : {"PagoFGTS", "PagoINSS", "PagoPis", "SaldosFinais", "Ajuste", "Diferenca"})
      esperado.push_back(p);
    ASSERT_GT(d.passos.size(), esperado.size()) << caso.nome;
    EXPECT_EQ(std::vector<std::string>(d.passos.end() - static_cast<long>(esperado.size()), d.passos.end()),
              esperado)
        << caso.nome;

    auto r = Linha(3);
    ASSERT_EQ(r->RecordCount(), 1) << caso.nome;
    const double anterior = caso.saldoAnterior ? 500 : 0;
    const double anteriorTerco = caso.saldoAnterior ? 166.67 : 0;
    EXPECT_EQ(r->FieldByName("STATUS")->AsInteger(), 2) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "SALDOANTERIORREMUNERACAO"), anterior) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "PAGOREMUNERACAO"), caso.pagoRemuneracao) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "PAGOTERCOFERIAS"), caso.pagoTerco) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "PAGOFGTS"), -8) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "PAGOPIS"), -1) << caso.nome;
    // The first pass's month and INSS paid are gone with the zeroed record.
    EXPECT_DOUBLE_EQ(Valor(*r, "PROVISAOMESREMUNERACAO"), 0) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "PAGOINSS"), 0) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "SALDOFINALREMUNERACAO"), 0) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "DIFERENCAPAGAMENTOREMUNERACAO"), -(anterior + caso.pagoRemuneracao)) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "DIFERENCAPAGAMENTOTERCOFERIAS"), -(anteriorTerco + caso.pagoTerco)) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*r, "AJUSTEREMUNERACAO"), 0) << caso.nome;
  }
}

// A complementary termination in the month of a transfer: a same-month one
// closes the row with the old branch's balance carried again into it (the
// exit row moved that balance out of the old branch); a payment difference
// of a termination of an earlier month carries nothing. The exit row of the
// first pass stays.
TEST_P(CasosTransferenciaProvisaoFeriasEmDias, RescisaoComplementarNoMesDaTransferencia) {
  Evento(201, "05.10.01.01");
  struct Caso {
    const char* nome;
    int tipo;
    pl::Variant data;
    pl::TDateTime demissao;
    double transferencia;
  } casos[] = {
      {"mesmo mês (tipo 2)", 2, Dt(2024, 5, 10), pl::EncodeDate(2024, 5, 10), 1000},
      {"diferença de pagamento (tipo 3)", 3, Dt(2024, 4, 10), pl::EncodeDate(2024, 4, 10), 0},
  };
  for (const auto& caso : casos) {
    Sql("delete from RESCISAOEVENTO");
    Sql("delete from RESCISAO");
    Sql("delete from PROVISAOFERIASEMDIAS");
    Sql("delete from FUNCLOCAL where CODIGOESTAB = 5");
    LinhaAnterior(3, 4, 1000, 333.33, 200, 80, 10);
    Transferencia(Dt(2024, 5, 15), 5, 1);
    RescisaoComplementar(caso.tipo, caso.data, Dt(2024, 5, 15), {{201, 400}});
    c_.FDataDemFunc = caso.demissao;
    Calcular(5);
    auto nova = Linha(5);
    ASSERT_EQ(nova->RecordCount(), 1) << caso.nome;
    EXPECT_EQ(nova->FieldByName("STATUS")->AsInteger(), 2) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "TRANSFERENCIAFILIALREMUNERACAO"), caso.transferencia) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "TRANSFERENCIAFILIALINSS"), caso.transferencia / 5) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*nova, "PAGOREMUNERACAO"), -400) << caso.nome;
    auto saida = Linha(3);
    ASSERT_EQ(saida->RecordCount(), 1) << caso.nome;
    EXPECT_DOUBLE_EQ(Valor(*saida, "TRANSFERENCIAFILIALREMUNERACAO"), -1000) << caso.nome;
  }
}

}  // namespace teste
