// Procedures 069, 070 and 071: private pension, attendance premium on the
// vacation receipt, event value as a factor of its base.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/procedures/nmoxOProced070.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimentos069a071 = teste::TesteProcedimentos;

constexpr int kEvento = 690;
constexpr int kTipoValores = 1;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoReferencias = 51;

// ---- 069 -------------------------------------------------------------------------

void Previdencia(THarnessProcedimento& h, double reg, double extra, double patrocina) {
  h.c.FcurFuncPrevPrivada =
      THarnessProcedimento::CursorPosicional(7, {{{2, reg}, {3, 2.0}, {4, 3.0}, {5, extra}, {6, patrocina}}}, true);
}
void BaseLancada(THarnessProcedimento& h, int evento, double base) {
  h.c.FcurFuncPrevPrivadaVar = THarnessProcedimento::CursorPosicional(4, {{{2, evento}, {3, base}}}, true);
  h.c.FcurFuncPrevPrivadaVar->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2");
}

struct TCaso069 {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  double Base;  // tbValores total
  double Lancada;
  double BaseFinal, Referencia, Valor;
};
using Procedimento069Casos = teste::TesteProcedimentosCasos<TCaso069>;

TEST_P(Procedimento069Casos, PrevidenciaPrivada) {
  const TCaso069& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, k.Estrut, 69).Tipo = 3;
  h.Evento(1, "01.01.01.01", 0);
  h.Calculado(1, k.Base);
  h.Base(kEvento, 1, kTipoValores);
  Previdencia(h, 6, 150, 4);
  BaseLancada(h, kEvento, k.Lancada);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseFinal) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento069Casos,
    ::testing::Values(TCaso069{"regular", "97.10.02", tncfNormal, 5000, 0, 5000, 6, 300},
                      TCaso069{"facultativa", "97.10.07", tncfNormal, 5000, 0, 5000, 2, 100},
                      TCaso069{"especial", "97.10.12", tncfNormal, 5000, 0, 5000, 3, 150},
                      TCaso069{"patrocinadora", "97.10.21", tncfNormal, 5000, 0, 5000, 4, 200},
                      TCaso069{"base lançada", "97.10.05", tncfNormal, 5000, 1200, 1200, 6, 72},
                      TCaso069{"base lançada no 13º", "97.10.05", tncfDecTerSal, 5000, 1200, 0, 6, 0},
                      TCaso069{"valor extra", "97.10.17", tncfNormal, 5000, 0, 5000, 0, 150}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Procedimentos069a071, SemRegistroDePrevidenciaNaoCalcula) {
  THarnessProcedimento h;
  h.Evento(kEvento, "97.10.02", 69);
  h.Total(kEvento, kTipoValores, 5000);
  h.c.FcurFuncPrevPrivada = THarnessProcedimento::CursorPosicional(7, {}, true);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
}

TEST_F(Procedimentos069a071, PatrocinadoraDescontaIRRFDeOutraFolhaDoPeriodo) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.c.FDataPgto = pl::EncodeDate(2024, 4, 5);
  h.c.FCodigoPerCalcCompl = 2;
  h.Evento(kEvento, "97.10.21", 69);
  h.Total(kEvento, kTipoValores, 5000);
  Previdencia(h, 6, 0, 10);
  BaseLancada(h, 0, 0);
  const pl::Variant inicio = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1));
  auto linha = [&](const char* estrut, int evento, int per, double valor, int diaPgto) {
    return TValores{{0, std::string(estrut)}, {1, evento}, {3, per}, {6, valor},
                    {8, pl::Variant::FromDate(pl::EncodeDate(2024, 3, diaPgto))}, {9, inicio}};
  };
  h.c.FcurCalculoEvento = THarnessProcedimento::CursorPosicional(
      10, {linha("97.10.21", 690, 2, 10, 20), linha("98.03.01", 800, 2, 80, 20), linha("98.03.02", 801, 3, 70, 20),
           linha("98.04.01", 802, 2, 60, 20)},
      false);
  h.c.FcurCalculoEvento->SetIndexFieldNames("C0");
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, 4920);
  EXPECT_DOUBLE_EQ(r.Valor, 492);
  EXPECT_NE(r.Memoria.find("800 - IRRF (1: Valor do Evento) = 80"), std::string::npos) << r.Memoria;
}

TEST_F(Procedimentos069a071, PatrocinadoraSemBaseUsaINSSEmpresa) {
  THarnessProcedimento h(tncfFerias);
  h.Evento(kEvento, "97.10.23", 69);
  h.Evento(5042, "99.05.42", 0);
  h.Calculado(5042, 900);
  Previdencia(h, 6, 0, 10);
  BaseLancada(h, 0, 0);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, 900);
  EXPECT_DOUBLE_EQ(r.Valor, 90);
}

TEST_F(Procedimentos069a071, INSSEmpresaAindaNaoCalculadoInterrompeComMensagem) {
  THarnessProcedimento h;
  h.Evento(kEvento, "97.10.23", 69);
  Previdencia(h, 6, 0, 10);
  BaseLancada(h, 0, 0);
  try {
    h.Executar(kEvento);
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Código Evento: 690"), std::string::npos) << m;
    EXPECT_NE(m.find("INSS Empresa (evento 5041), que ainda não foi calculado"), std::string::npos) << m;
  }
}

TEST_F(Procedimentos069a071, ValorLancadoPrevalece) {
  THarnessProcedimento h;
  h.Evento(kEvento, "97.10.02", 69, 2);
  h.Total(kEvento, kTipoValores, 5000);
  h.Lancamentos({{kEvento, 0, 75}});
  Previdencia(h, 6, 0, 10);
  BaseLancada(h, 0, 0);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 75);
}

// ---- 070 -------------------------------------------------------------------------

class TRegrasFalsas : public TnRegrasAssiduidade {
 public:
  bool PagaNoRetorno = false;
  TnAssiduidade Premio;
  bool PagarAssiduidadeRetornoFerias(int) override { return PagaNoRetorno; }
  TnAssiduidade PegarPremioAssiduidade(int, int, int, pl::TDateTime, pl::TDateTime, int) override { return Premio; }
};

struct TCaso070 {
  const char* Nome;
  int TipoCalc;
  int DiasPremio;
  bool PagaNoRetorno;
  TnAssiduidade Premio;
  double Base;
  double Referencia, Valor;
};
using Procedimento070Casos = teste::TesteProcedimentosCasos<TCaso070>;

TEST_P(Procedimento070Casos, PremioAssiduidade) {
  const TCaso070& k = GetParam();
  auto regras = std::make_shared<TRegrasFalsas>();
  regras->PagaNoRetorno = k.PagaNoRetorno;
  regras->Premio = k.Premio;
  TmoxOProced070::SetRegrasAssiduidade(regras);
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, "02.05.01.01", 70);
  h.Total(kEvento, kTipoValores, k.Base);
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(22, {{{13, 30.0}, {21, k.DiasPremio}}}, true);
  h.Situacao(tntsFerias, 440);
  const auto r = h.Executar(kEvento);
  TmoxOProced070::SetRegrasAssiduidade(nullptr);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento070Casos,
    ::testing::Values(TCaso070{"dias do recibo", tncfFerias, 3, true, {}, 3000, 3, 300},
                      TCaso070{"regra não paga no retorno", tncfFerias, 0, false, {}, 3000, 0, 0},
                      TCaso070{"percentual com teto", tncfFerias, 0, true, {1, 0, 0, 0, 10, 150}, 2000, 10, 150},
                      TCaso070{"percentual sem teto", tncfFerias, 0, true, {5, 0, 0, 0, 10, 0}, 2000, 10, 200},
                      TCaso070{"dias da tabela", tncfFerias, 0, true, {2, 0, 6, 0, 0, 0}, 3000, 6, 600},
                      TCaso070{"valor", tncfFerias, 0, true, {3, 0, 0, 250, 0, 0}, 2000, 250, 250},
                      // 2200 / 440 * 480 = 2400.
                      TCaso070{"horas", tncfFerias, 0, true, {4, 480, 0, 0, 0, 0}, 2200, 480, 2400},
                      TCaso070{"folha mensal", tncfNormal, 3, true, {}, 3000, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Without a provider the attendance code's rule comes from the database:
// the version in force at the end of the acquisition period, paid on the
// return from vacation.
TEST_F(Procedimentos069a071, RegrasDeAssiduidadeDoBanco) {
  pl::ExecutarSQLDireto("DELETE FROM ASSIDUIDADEDETALHE");
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, FORMACALCULO, REFVALOR, "
      "PAGARRETORNOFERIAS) VALUES (3, '2020-01-01', 1, 3, 250, '1')");
  pl::ExecutarSQLDireto(
      "INSERT INTO ASSIDUIDADEDETALHE (CODIGOASSIDUIDADE, DATAINICIAL, SEQ, FORMACALCULO, REFVALOR, "
      "PAGARRETORNOFERIAS) VALUES (3, '2025-01-01', 1, 3, 999, '1')");
  for (const int codigo : {3, 4}) {
    THarnessProcedimento h(tncfFerias);
    h.c.FCodigoAssiduidade = codigo;
    h.c.ClonecurReciboFerias = THarnessProcedimento::CursorPosicional(
        17, {{{16, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 31))}}}, true);
    h.Evento(kEvento, "02.05.01.01", 70);
    h.Total(kEvento, kTipoValores, 3000);
    h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(22, {{{13, 30.0}, {21, 0}}}, true);
    // Code 4 has no rule: no premium.
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, codigo == 3 ? 250 : 0) << codigo;
  }
  pl::ExecutarSQLDireto("DELETE FROM ASSIDUIDADEDETALHE");
}

// ---- 071 -------------------------------------------------------------------------

struct TCaso071 {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  const char* Rescisao13;
  int Refer;
  double ValorCalculo;
  double Valores, ValoresHora, Referencias;
  double Valor, Referencia;
  bool Gravar;
};
using Procedimento071Casos = teste::TesteProcedimentosCasos<TCaso071>;

TEST_P(Procedimento071Casos, FatorDaBase) {
  const TCaso071& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Memoria(true);
  h.c.FRescisao13 = k.Rescisao13;
  h.Funcionario({{15, true}});  // gets the 13th salary
  h.c.FAvos13ComLicMat = 6;
  h.c.FAvos13API = 1;
  h.Situacao(tntsAvisoPrevioIndenizado, 100);  // the notice structures apply
  h.Evento(kEvento, k.Estrut, 71, k.Refer).ValorCalculo = k.ValorCalculo;
  h.Total(kEvento, kTipoValores, k.Valores);
  h.Total(kEvento, kTipoValoresHora, k.ValoresHora);
  h.Total(kEvento, kTipoReferencias, k.Referencias);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento071Casos,
    ::testing::Values(
        TCaso071{"percentual", "01.01.40.01", tncfNormal, "", 3, 20, 1500, 0, 0, 300, 20, true},
        TCaso071{"fator", "01.01.40.01", tncfNormal, "", 2, 2, 1500, 0, 0, 3000, 2, true},
        // 50 * 600 * 1 / 60 = 500; the shown reference is the reference bases.
        TCaso071{"horas", "01.01.40.01", tncfNormal, "", 1, 1, 0, 50, 600, 500, 600, true},
        TCaso071{"sem base", "01.01.40.01", tncfNormal, "", 1, 1, 0, 0, 0, 0, 0, false},
        TCaso071{"13º na rescisão proporcional", "04.02.40.01", tncfRescisao, "Proporc", 2, 2, 1500, 0, 0, 0, 0,
                 false},
        TCaso071{"13º no 13º salário", "04.02.40.01", tncfDecTerSal, "", 2, 2, 1500, 0, 0, 3000, 2, true},
        TCaso071{"05.13 na rescisão", "05.13.40.01", tncfRescisao, "", 2, 2, 1500, 0, 0, 3000, 2, true},
        TCaso071{"05.13 na complementar", "05.13.40.01", tncfRescisaoCompl, "", 2, 2, 1500, 0, 0, 3000, 2, false}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

TEST_F(Procedimentos069a071, MemoriaDoPercentual) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.40.01", 71, 3).ValorCalculo = 20;
  h.Total(kEvento, kTipoValores, 1500);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("(1500 * 20/100)"), std::string::npos) << r.Memoria;
}

}  // namespace
