#pragma once
// Cases run unchanged on Firebird and on PostgreSQL over the termination of
// CasosGravacaoRescisao: the calculation memory of its remunerations as the
// recording leaves it, the FGTS of a kind-5 termination through the GRRF, and
// a termination and a resilição recorded in one run.
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "wagecore/results/nmoxOGravacaoRescisaoMemoria.h"
#include "wagecore/results/nmoxOGravacaoResilicao.h"
#include "wagecore/tests/support/CasosGravacaoRescisao.h"
#include "wagecore/tests/support/MemoriaArvore.h"

namespace teste {

class CasosMemoriaRescisao : public CasosGravacaoRescisao {
 protected:
  void SetUp() override {
    CasosGravacaoRescisao::SetUp();
    if (IsSkipped()) return;
    // The event table of the run: code first, description in column 42.
    c.FCloneCurEvento = std::make_unique<pl::TnClientDataSet>();
    c.FCloneCurEvento->AddField("CODIGOEVENTO", pl::ftInteger);
    for (int i = 1; i < 42; ++i) c.FCloneCurEvento->AddField("C" + std::to_string(i), pl::ftInteger);
    c.FCloneCurEvento->AddField("DESCREVENTO", pl::ftString, 40);
    c.FCloneCurEvento->CreateDataSet();
    c.FCloneCurEvento->SetIndexFieldNames("CODIGOEVENTO");
    for (const auto& [codigo, descricao] : {std::pair{100, "Salário"}, std::pair{200, "Horas extras"}}) {
      c.FCloneCurEvento->Append();
      c.FCloneCurEvento->Fields(0)->SetAsInteger(codigo);
      c.FCloneCurEvento->Fields(42)->SetAsString(descricao);
      c.FCloneCurEvento->Post();
    }
    // Last remuneration: 2 000 integral, 1 200 proportional.
    TDadosEvento& e13966 = Evento(13966, "99.09.66", 0, 0, 1200, 2000);
    e13966.Gravar = false;
    std::sort(c.FEventoCalculado.begin(), c.FEventoCalculado.end(),
              [](const auto& a, const auto& b) { return a->CodigoEvento < b->CodigoEvento; });
  }
  void TearDown() override {
    pl::DestroyMemCalc();
    CasosGravacaoRescisao::TearDown();
  }
  // Records with the memory on, then cleans the memory as the run does
  // before saving it.
  pl::TnDMMemoriaCalculo& GravarComMemoria() {
    c.FUtilMemCalc = true;
    pl::TnDMMemoriaCalculo& mem = *pl::MemCalc();
    mem.NovaMemoria();
    mem.GerarMemCalculoID("Memória", "Funcionário 7");
    mem.IdRemuneracaoRescisao = mem.AddMemCalc(0, "Remuneração Rescisão", 0, 0, mem.IdRaiz, 1, 1, 1);
    Gravar();
    mem.LimparRegistrosInvalidos();
    return mem;
  }
  static std::vector<std::string> Bloco(const pl::TnDMMemoriaCalculo& mem, const char* titulo) {
    return ArvoreMemoria(mem, LinhaFilhaMemoria(mem, mem.IdRaiz, titulo));
  }
};

TEST_P(CasosMemoriaRescisao, MemoriaDasRemuneracoes) {
  pl::TnDMMemoriaCalculo& mem = GravarComMemoria();
  using L = std::vector<std::string>;
  // March, then April (on leave: no value) and May under the second header.
  EXPECT_EQ(
      Bloco(mem, "Remuneração Seguro Desemprego Antepenúltimo"),
      (L{"Remuneração Seguro Desemprego Antepenúltimo = 0.00", "  Base Cálculo = 0.00", "    Integral = 0.00",
         "      100 - Salário = 900.00", "  Valor = 0.00",
         "    Fórmula: (Bs Calc Integral + Bs Calc Proporcional = 0.00", "    Cálculo: (900 + 0) = 900.00"}));
  EXPECT_EQ(
      Bloco(mem, "Remuneração Seguro Desemprego Penúltimo"),
      (L{"Remuneração Seguro Desemprego Penúltimo = 0.00", "  Base Cálculo = 0.00", "    Proporcional = 0.00",
         "      200 - Horas extras = 440.00", "    Integral = 0.00", "      100 - Salário = 1000.00",
         "      100 - Salário = 1000.00", "  Valor = 0.00",
         "    Fórmula: (Bs Calc Integral + (Bs Calc Proporcional / (30 - Dias Afastamento) * 30) = 0.00",
         "    Cálculo: (1000 + (440 / (30 - 10) * 30) = 1660.00"}));
  // Event 13966 over the 30 days of June.
  EXPECT_EQ(
      Bloco(mem, "Remuneração Seguro Desemprego Último"),
      (L{"Remuneração Seguro Desemprego Último = 0.00", "  Valor = 0.00", "    Bs Calc Integral = 2000.00",
         "    Proporcional = 0.00", "      Fórmula: (Bs Calc Proporcional / Dias Rescisão * 30) = 0.00",
         "      Cálculo: (1200 / 30 * 30) = 1200.00"}));
  // CAGED: 3 000 over the period's days, plus 100.
  EXPECT_EQ(Bloco(mem, "Remuneração Caged"),
            (L{"Remuneração Caged = 0.00", "  Valor = 0.00", "    Bs Calc Integral = 100.00",
               "    Proporcional = 0.00",
               "      Fórmula: (Bs Calc Proporcional / (Data Final - Data Inicial + 1) * 30) = 0.00",
               "      Cálculo: (3000 / (30/06/2024 - 01/06/2024 + 1) * 30) = 3000.00"}));
  // The termination remuneration over May's 31 days less 10 of leave.
  EXPECT_EQ(Bloco(mem, "Remuneração Rescisão"),
            (L{"Remuneração Rescisão = 0.00", "  Base Cálculo = 0.00", "    Integral = 1000.00",
               "      100-Salário = 1000.00", "    Proporcional = 440.00", "      200-Horas extras = 440.00",
               "  Valor = 0.00",
               "    Fórmula: (Bs Calc Proporcional / Dias Trabalhados * 30) + Bs Calc Integral = 0.00",
               "    Cálculo: (" + pl::FormatFloat("#,##0.00", 440) + " / 21 * 30) + " +
                   pl::FormatFloat("#,##0.00", 1000) + " = 1628.57"}));
}

TEST_P(CasosMemoriaRescisao, Tipo5GRRFNaoDevolveOFGTSDoMesARescisao) {
  // Kind 5: the month FGTS stays out of the termination row, but its event
  // row is brought to 240.00 and the fine follows the corrected FGTS.
  pl::ExecutarSQLDireto("UPDATE RESCISAO SET TIPORESCISAO = 5");
  CarregarRescisao();
  Gravar();
  EXPECT_EQ(Rescisao("BASEMES, VALORMES, VALORMESANT, VALORINDEN, REMMULTA"),
            "0.00 0.00 0.00 120.00 5000.01");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEVENTO IN (820, 823) "
                   "ORDER BY CODIGOEVENTO"),
            (std::vector<std::string>{"820 240.00", "823 40.00"}));
}

TEST_P(CasosMemoriaRescisao, RescisaoEResilicaoNaMesmaExecucaoCadaUmaNoSeuRateio) {
  // A complementary termination with one apportioned part, then a resilição
  // (sequence 2) of the same contract with the same part.
  c.FCodigoTipoCalc = tncfRescisaoCompl;
  c.FEventoCalculado.clear();
  Evento(100, "01.01.01.01", 1, 100, 30, 100);
  Rateio(100, 11, 1);
  Gravar();
  TnBlocosResilicao resil(GetParam());
  TnApoioGravacaoResilicao apoioResil;
  apoioResil.AcumularIRRF = apoio.AcumularIRRF;
  apoioResil.AcumularDebitoFolha = apoio.AcumularDebitoFolha;
  apoioResil.GravarPensaoJud = apoioResil.GravarPlanoSaude = [](bool) {};
  apoioResil.GravarIRRF = [](double, double, int, int) {};
  apoioResil.GravarDebitoFolha = [](TDadoDebitoFolha&) {};
  apoioResil.VerificaEventoLancadoNaoCalc = [] {};
  c.FRescisaoComplementar = 2;
  pl::nDMConexao()->StartTransaction(1);
  GravarResilicao(c, resil, *blocos, apoioResil);
  pl::nDMConexao()->Commit(1);
  EXPECT_EQ(Linhas("SELECT COMPLEMENTAR, CODIGOEVENTO, SEQ, VALOREVENTO FROM RESCISAORATEIO"),
            std::vector<std::string>{"1 100 1 100.00"});
  EXPECT_EQ(Linhas("SELECT RESILICAOSEQ, CODIGOEVENTO, SEQ, VALOREVENTO FROM RESILICAORATEIO"),
            std::vector<std::string>{"2 100 1 100.00"});
}

}  // namespace teste
