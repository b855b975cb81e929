#pragma once
// The income tax of a monthly payroll of competence 06/2025 paid on
// 04/07/2025 through the procedure frame, with the IRRF table in force from
// May 2025 read from the database by its statement. The cases run unchanged
// on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste_irrf {

using teste::THarnessProcedimento;
using teste::TValores;

enum : int { kINSS = 800, kSimpl = 860, kIRRF = 810, kDepend = 870, kDevol = 961 };

inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// The IRRF table in force from May 2025, and one of 2004.
inline void CarregarTabelaIRRF() {
  pl::ExecutarSQLDireto(
      "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA, VALORMINRECOL, "
      "VALORMINRECOL13) "
      "VALUES (:D, 189.59, 607.20, 10, 10)",
      D(2025, 5, 1));
  // The last band has no upper limit.
  const double faixas[][4] = {{0, 2428.80, 0, 0},
                              {2428.81, 2826.65, 7.5, 182.16},
                              {2826.66, 3751.05, 15, 394.16},
                              {3751.06, 4664.68, 22.5, 675.49},
                              {4664.69, 0, 27.5, 908.73}};
  for (const auto& f : faixas)
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:D, 1, :DE, :ATE, :A, :R)",
        pl::VarArrayOf({D(2025, 5, 1), f[0], f[1] > 0 ? pl::Variant(f[1]) : pl::Variant(), f[2], f[3]}));
  // Profit sharing: its own bands, without dependants.
  const double plr[][4] = {{0, 7640.80, 0, 0}, {7640.81, 9922.28, 7.5, 573.06}};
  for (const auto& f : plr)
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:D, 2, :DE, :ATE, :A, :R)",
        pl::VarArrayOf({D(2025, 5, 1), f[0], f[1], f[2], f[3]}));
  pl::ExecutarSQLDireto(
      "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, VALORMINRECOL, VALORMINRECOL13) "
      "VALUES (:D, 106, 10, 10)",
      D(2004, 1, 1));
  pl::ExecutarSQLDireto(
      "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
      "VALUES (:D, 1, 0, 1058, 0, 0)",
      D(2004, 1, 1));
  pl::ExecutarSQLDireto(
      "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
      "VALUES (:D, 1, 1058.01, 2115, 15, 158.70)",
      D(2004, 1, 1));
}

// A monthly payroll of competence 06/2025 paid on 04/07/2025.
struct TFolha {
  explicit TFolha(int dependentes, pl::TDateTime pgto = pl::EncodeDate(2025, 7, 4),
                  pl::TDateTime compet = pl::EncodeDate(2025, 6, 1))
      : h(tncfNormal, compet) {
    h.c.FDataPgto = pgto;
    h.c.FCodigoPerCalc = 100;
    h.Memoria(true);
    eventos = {teste_container::Evento(1, kINSS, "98.02.01", 7, 80),
               teste_container::Evento(2, kSimpl, "98.06.01", 7, 81),
               teste_container::Evento(3, kIRRF, "98.03.01", 7, 81),
               teste_container::Evento(4, kDepend, "98.07.01", 7, 81),
               teste_container::Evento(5, kDevol, "96.01.03", 7, 81)};
    for (const auto& e : eventos) h.Evento(e.Codigo, e.Estrut, e.Proced, 7);
    h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(eventos, "CODIGOESTRUT;CODIGOEVENTO");
    std::vector<TValores> deps;
    for (int i = 1; i <= dependentes; ++i) deps.push_back({{2, i}, {3, D(2015, 1, i)}, {6, 21}, {12, 1}});
    h.c.FcurDependente = THarnessProcedimento::CursorPosicional(13, deps, true);
    h.c.FcurDependPerIR = THarnessProcedimento::CursorPosicional(3, {}, true);
    h.c.curTabelaIRRF = pl::ExecutarSQL("TabelaIRRF01", pl::Variant::FromDate(pgto));
    h.c.curTabelaIRRF->SetIndexFieldNames("TIPOALIQUOTA;LIMITEDE");
  }
  // The IRRF base the frame accumulated (earnings less the INSS withheld)
  // and the INSS already calculated.
  void Bases(double baseIRRF, double inss) {
    h.Calculado(kINSS, inss);
    h.Calculado(13997, 0, baseIRRF);
  }
  std::vector<teste_container::TEventoCfg> eventos;
  THarnessProcedimento h;
};

struct TCaso {
  const char* Nome;
  int Dependentes;
  double Simpl;
  bool SimplGravado;
  double IRRFBase, IRRFValor;
  double DepBase, DepValor;
};

class CasosIrrf081Tabela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    CarregarTabelaIRRF();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosIrrf081Tabela, DeducaoSimplificadaDependentesEFaixaDaTabelaDe2025) {
  const TCaso casos[] = {
      {"sem dependentes", 0, 234.08, true, 3626.88, 114.76, 0, 0},
      {"um dependente", 1, 44.49, true, 3626.88, 114.76, 1, 189.59},
      {"dois dependentes: deduções legais", 2, 0, false, 3626.88, 93.00, 2, 379.18},
  };
  for (const auto& k : casos) {
    TFolha f(k.Dependentes);
    f.Bases(3626.88, 373.12);
    const auto s = f.h.Executar(kSimpl);
    EXPECT_NEAR(s.Valor, k.Simpl, 0.001) << k.Nome;
    EXPECT_EQ(s.Gravar, k.SimplGravado) << k.Nome;
    if (k.SimplGravado)
      EXPECT_NEAR(s.Base, 607.20, 0.001) << k.Nome;
    else
      EXPECT_NE(s.Memoria.find("Dedução Simplificada é menor que deduções - Aplicado deduções"),
                std::string::npos)
          << k.Nome << "\n"
          << s.Memoria;
    const auto i = f.h.Executar(kIRRF);
    EXPECT_NEAR(i.Valor, k.IRRFValor, 0.001) << k.Nome;
    EXPECT_NEAR(i.Base, k.IRRFBase, 0.001) << k.Nome;
    EXPECT_NEAR(i.Referencia, 15, 0.001) << k.Nome;
    if (k.Simpl > 0) { EXPECT_NE(i.Memoria.find("Dedução Simplificada "), std::string::npos) << i.Memoria; }
    const auto d = f.h.Executar(kDepend);
    EXPECT_NEAR(d.Base, k.DepBase, 0.001) << k.Nome;
    EXPECT_NEAR(d.Valor, k.DepValor, 0.001) << k.Nome;
    EXPECT_EQ(d.Gravar, k.DepValor > 0) << k.Nome;
  }
}

// Lei 9.430/1996 art. 67 dispenses a monthly tax equal to or below 10.00.
// No INSS, so the simplified 607.20 comes off the gross; 7.5 % - 182.16:
// - 3,169.20: 2,562.00 x 7.5 % = 192.15 - 182.16 = 9.99: dispensed;
// - 3,169.34: 2,562.14 x 7.5 % = 192.1605 - 182.16 = 10.0005 -> 10.00:
//   dispensed (it was withheld, being above 10.00 before rounding);
// - 3,169.47: 2,562.27 x 7.5 % = 192.17025 - 182.16 = 10.01025 -> 10.01.
TEST_P(CasosIrrf081Tabela, MinimoMensalIgualA10NaoERetido) {
  const struct {
    double Bruto, IRRF;
  } casos[] = {{3169.20, 0}, {3169.34, 0}, {3169.47, 10.01}};
  for (const auto& k : casos) {
    TFolha f(0);
    f.Bases(k.Bruto, 0);
    f.h.Executar(kSimpl);
    EXPECT_NEAR(f.h.Executar(kIRRF).Valor, k.IRRF, 0.001) << k.Bruto;
  }
}

// The 13th salary is taxed exclusively at source and never enters the
// annual return: art. 67 does not reach it and its tax is withheld whatever
// its amount, though the table sets a 13th minimum of 10.00. Second
// instalment, 13th base 2,500.00 (no simplified discount, no dependants):
// 2,500.00 x 7.5 % = 187.50 - 182.16 = 5.34 withheld; 2,562.14 -> 10.00.
TEST_P(CasosIrrf081Tabela, ImpostoDo13AbaixoDoMinimoERetido) {
  constexpr int kIRRF13 = 830;
  for (const auto& [base, irrf] : {std::pair{2500.00, 5.34}, std::pair{2562.14, 10.00}}) {
    TFolha f(0);
    f.h.c.FCodigoTipoCalc = tncfDecTerSal;
    f.h.Evento(kIRRF13, "98.03.03", 81, 7);
    f.h.Calculado(13997, 0, 0, base);
    EXPECT_NEAR(f.h.Executar(kIRRF13).Valor, irrf, 0.001) << base;
  }
}

// A fixed alimony (an amount, not a share of the net) is a legal deduction
// of the month's tax; the 2026 reduction (Lei 15.270/2025) is found on the
// month's taxable income before INSS, dependants and alimony, so gross G,
// INSS I and alimony 1,000.00 give the table's tax on G - I - 1,000.00 -
// dependants less the reduction of G (up to 312.89 up to 5,000.00,
// 978.62 - 0.133145 x G up to 7,350.00, none above). In 2025, none.
TEST_P(CasosIrrf081Tabela, PensaoDeValorFixoEAReducaoDe2026SobreORendimentoBruto) {
  pl::ExecutarSQLDireto(
      "INSERT INTO REDUCAOIRRF (DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, PARCELAREDUCAO, "
      "FATORREDUCAO) VALUES (DATE '2026-01-01', NULL, 5000.00, 312.89, 7350.00, 978.62, 0.133145)");
  constexpr int kPensao = 970;
  const struct {
    const char* Nome;
    bool Em2026;
    double Bruto, INSS;
    int Dependentes;
    double IRRF;
  } casos[] = {
      // 5,476.49 x 27.5 % = 1,506.03 - 908.73 = 597.30 less 978.62 -
      // 971.96 = 6.66 (on 5,476.49 it would have been 249.46).
      {"2026, 7.300,00", true, 7300, 823.51, 0, 590.64},
      // 5,097.31 x 27.5 % = 1,401.76 - 908.73 = 493.03 - 6.66.
      {"2026, 7.300,00, dois dependentes", true, 7300, 823.51, 2, 486.37},
      // 5,562.49 x 27.5 % = 1,529.68 - 908.73 = 620.95; above 7,350.00 no reduction.
      {"2026, 7.400,00", true, 7400, 837.51, 0, 620.95},
      // 3,584.49 x 15 % = 537.67 - 394.16 = 143.51, all of it taken by the
      // reduction of 5,100.00, 299.58.
      {"2026, 5.100,00", true, 5100, 515.51, 0, 0},
      // 3,412.49 x 15 % - 394.16 = 117.71, up to 5,000.00 taken whole.
      {"2026, 4.900,00", true, 4900, 487.51, 0, 0},
      // 2025: 5,468.41 x 27.5 % = 1,503.81 - 908.73 = 595.08.
      {"2025, 7.300,00", false, 7300, 831.59, 0, 595.08},
  };
  for (const auto& k : casos) {
    TFolha f(k.Dependentes, k.Em2026 ? pl::EncodeDate(2026, 2, 5) : pl::EncodeDate(2025, 7, 4),
             k.Em2026 ? pl::EncodeDate(2026, 1, 1) : pl::EncodeDate(2025, 6, 1));
    f.eventos.push_back(teste_container::Evento(6, kPensao, "97.02.01", 7, 0));
    f.eventos.back().IRRFMensal = -1;
    f.h.Evento(kPensao, "97.02.01", 0, 7).IRRFMensal = -1;
    f.h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(f.eventos, "CODIGOESTRUT;CODIGOEVENTO");
    f.h.Calculado(kPensao, 1000);
    f.Bases(k.Bruto - k.INSS - 1000, k.INSS);
    f.h.Executar(kSimpl);
    EXPECT_NEAR(f.h.Executar(kIRRF).Valor, k.IRRF, 0.001) << k.Nome;
  }
}

}  // namespace teste_irrf
