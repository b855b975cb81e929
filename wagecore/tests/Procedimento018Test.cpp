// Procedure 018: the family allowance, by band of the remuneration, times
// the eligible dependants, proportional on admission and suppressed during
// a long sickness leave; the dependant count in event 13974.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/nmoxOProced018.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento018 = teste::TesteProcedimentos;

constexpr int kSalFam = 180;
const char* const kCpf = "12345678909";

pl::Variant D(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// Bands of INSS table 1: up to 1,000.00 pays 50.00, up to 2,000.00 pays
// 30.00; table 2 pays more, never read here.
void Faixas(THarnessProcedimento& h) {
  h.c.FcurFaixaSalFam = THarnessProcedimento::CursorPosicional(
      4,
      {{{0, 1}, {1, 0.0}, {2, 1000.0}, {3, 50.0}},
       {{0, 1}, {1, 1000.0}, {2, 2000.0}, {3, 30.0}},
       {{0, 2}, {1, 0.0}, {2, 9999.0}, {3, 99.0}}},
      false, {{0, "CODIGOTABINSS"}});
}

struct TDependente {
  int Meses;  // age at the period's end
  int Parentesco = 1;
  int Limite = 14;
  pl::TDateTime Vacina = 0;
  int Controle = 0;
};

void Dependentes(THarnessProcedimento& h, const std::vector<TDependente>& deps) {
  std::vector<TValores> l;
  int codigo = 1;
  for (const auto& d : deps)
    l.push_back({{2, codigo++},
                 {3, D(pl::IncMonth(h.c.FDataFinal, -d.Meses))},
                 {4, d.Parentesco},
                 {5, d.Limite},
                 {7, D(d.Vacina)},
                 {8, d.Controle}});
  h.c.FcurDependente = THarnessProcedimento::CursorPosicional(9, l, true);
}

// A contract of company 1 with the family-allowance event and the
// remuneration of the month in event 14000.
void Preparar(THarnessProcedimento& h, double remuneracao, const TValores& cfg = {}, const TValores& func = {}) {
  TValores f = func;
  f.emplace(4, D(pl::EncodeDate(2020, 1, 1)));
  f.emplace(47, std::string(kCpf));
  h.Funcionario(f);
  h.CfgEmpresa(cfg);
  h.TipoContrato({{10, 1}});
  h.CargaMensal(13200);
  Faixas(h);
  h.Evento(kSalFam, "01.01.14.01", 18, 2);
  h.Calculado(14000, 0).DiferencaBase = remuneracao;
}

double Dependentes13974(THarnessProcedimento& h) {
  TDadosEvento* e = nullptr;
  return h.c.GetEvento(13974, e) ? e->Valor : -1;
}

struct TCaso018 {
  const char* Nome;
  double Remuneracao;
  std::vector<TDependente> Deps;
  bool VacinFreq;
  double Valor, Base, Referencia, Contagem;  // Contagem -1: 13974 not written
};
using Casos018 = teste::TesteProcedimentosCasos<TCaso018>;

TEST_P(Casos018, CotaPorDependente) {
  const TCaso018& k = GetParam();
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
  Preparar(h, k.Remuneracao, {{6, k.VacinFreq}});
  Dependentes(h, k.Deps);
  // School attendance of dependant 1 on 1 November 2023 (the semester of May).
  h.c.FcurDependEduc = THarnessProcedimento::CursorPosicional(
      5, {{{2, 1}, {3, D(pl::EncodeDate(2023, 11, 1))}, {4, 1}}, {{2, 2}, {3, D(pl::EncodeDate(2024, 5, 1))}, {4, 1}}},
      true);
  const auto r = h.Executar(kSalFam);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(Dependentes13974(h), k.Contagem) << k.Nome;
}

const pl::TDateTime kVacina = pl::EncodeDate(2023, 6, 15);

INSTANTIATE_TEST_SUITE_P(
    Tabela, Casos018,
    ::testing::Values(
        TCaso018{"dois filhos", 900, {{60}, {120}}, false, 100, 50, 2, 2},
        // On the upper limit of a band and the lower of the next: the first.
        TCaso018{"limite entre faixas", 1000, {{60}}, false, 50, 50, 1, 1},
        TCaso018{"segunda faixa", 1500, {{60}}, false, 30, 30, 1, 1},
        TCaso018{"acima de todas as faixas", 5000, {{60}}, false, 0, 0, 0, -1},
        // Over the age limit, or not a child: no dependant, no allowance.
        TCaso018{"sem dependente elegível", 900, {{180}, {{60}, 3}}, false, 0, 0, 0, 0},
        // With vaccination and school control: over 168 months only with an
        // age limit above 14.
        TCaso018{"acima de 14 anos limite 14", 900, {{170}}, true, 0, 0, 0, 0},
        TCaso018{"acima de 14 anos limite 21", 900, {{{170}, 1, 21}}, true, 50, 50, 1, 1},
        // Between 7 and 14 years: dependant 1 attended in November, dependant 2
        // only in May, which is not May's semester.
        TCaso018{"frequência escolar", 900, {{100}, {100}}, true, 50, 50, 1, 1},
        // Under 7: control 1 always; 2 for 12 competences from the vaccination
        // month; none without a vaccination date.
        TCaso018{"vacina controle 1", 900, {{{30}, 1, 14, kVacina, 1}}, true, 50, 50, 1, 1},
        TCaso018{"vacina controle 2", 900, {{{30}, 1, 14, kVacina, 2}}, true, 50, 50, 1, 1},
        TCaso018{"vacina controle 3 vencido", 900, {{{30}, 1, 14, kVacina, 3}}, true, 0, 0, 0, 0},
        TCaso018{"sem vacina", 900, {{{30}, 1, 14, 0, 1}}, true, 0, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// A sickness leave suppresses the allowance once it is past the company's
// medical days; the dependants are still counted in 13974.
TEST_F(Procedimento018, AfastamentoPorDoenca) {
  struct {
    const char* Nome;
    int DiasAntes;
    bool Terminado;
    double Valor;
  } casos[] = {{"20 dias antes", 20, false, 0}, {"10 dias antes", 10, false, 50}, {"terminado antes", 20, true, 50}};
  for (const auto& k : casos) {
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
    Preparar(h, 900);
    Dependentes(h, {{60}});
    const pl::TDateTime inicio = h.c.FDataInicial - k.DiasAntes;
    h.c.FcurAfastamento = THarnessProcedimento::CursorPosicional(
        30, {{{2, D(inicio)}, {6, 30}, {7, 15}, {8, D(k.Terminado ? h.c.FDataInicial - 1 : 0)}}}, true);
    h.c.FcurSituacao = THarnessProcedimento::CursorPosicional(2, {{{0, 30}, {1, std::string("3")}}}, false,
                                                              {{0, "CODIGOSIT"}, {1, "TIPOSIT"}});
    h.c.FcurSituacao->SetIndexFieldNames("CODIGOSIT");
    const auto r = h.Executar(kSalFam);
    EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
    EXPECT_DOUBLE_EQ(Dependentes13974(h), 1) << k.Nome;
  }
}

// Admission inside the period with SALFAMADMDEM 2: a monthly employee by his
// hours, a teacher by 30 days less those before the admission.
TEST_F(Procedimento018, AdmissaoNoPeriodo) {
  {
    // 10 March 2024 (31 days): 9,600 of 13,200 minutes. The remuneration is
    // extended to the month first: 500.00 / 9,600 × 13,200 = 687.50.
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 3, 1));
    Preparar(h, 500, {{14, 2}}, {{4, D(pl::EncodeDate(2024, 3, 10))}});
    Dependentes(h, {{60}, {90}});
    h.c.FHorasNormais = std::make_unique<TDadosSituacao>(tntsTrabalhando, 9600, 0);
    const auto r = h.Executar(kSalFam);
    EXPECT_NEAR(r.Valor, 50.0 * 2 * 9600 / 13200, 0.005);
    EXPECT_DOUBLE_EQ(h.c.GetEvento(14000)->DiferencaBase, 687.5);
  }
  {
    // A teacher on 10 February 2023 (28 days): 21 days of 30.
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2023, 2, 1));
    h.c.FUtilCalcProf = true;
    Preparar(h, 500, {{14, 2}}, {{4, D(pl::EncodeDate(2023, 2, 10))}, {11, 2}});
    Dependentes(h, {{60}});
    const auto r = h.Executar(kSalFam);
    EXPECT_NEAR(r.Valor, 50.0 / 30 * 21, 0.005);
  }
  {
    // Intermittent paid per convocation, admitted on the 21st of 30 days:
    // the proportion of the teacher's admission, 50 / 30 × 10.
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
    Preparar(h, 500, {{14, 2}, {36, 1}}, {{4, D(pl::EncodeDate(2024, 4, 21))}, {46, 111}});
    Dependentes(h, {{60}});
    h.Memoria(true);
    const auto r = h.Executar(kSalFam);
    EXPECT_NEAR(r.Valor, 50.0 / 30 * 10, 0.005);
    EXPECT_NE(r.Memoria.find("(Data Final - Data Admissão + (31 - (Data Final - Data Inicial + 1)))"),
              std::string::npos)
        << r.Memoria;
  }
}

// The memory: the hours, the band's quota under the base, each counted
// dependant under the reference.
TEST_F(Procedimento018, Memoria) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
  h.Memoria(true);
  Preparar(h, 900);
  Dependentes(h, {{60}, {180}, {90}});
  h.c.FHorasNormais = std::make_unique<TDadosSituacao>(tntsTrabalhando, 8800, 0);
  const auto r = h.Executar(kSalFam);
  EXPECT_DOUBLE_EQ(r.Valor, 100);
  for (const char* texto : {"Horas Mensal", "Horas Proporc Mensal", "Horas Normais", "Tabela INSS (1), Valor Cota",
                            "Código Dependente (1)", "Código Dependente (3)", "Bs Calc * Referência"})
    EXPECT_NE(r.Memoria.find(texto), std::string::npos) << texto << "\n" << r.Memoria;
  EXPECT_EQ(r.Memoria.find("Código Dependente (2)"), std::string::npos) << r.Memoria;
}

// Another structure bound to the procedure takes only its launched values.
TEST_F(Procedimento018, OutraEstrutura) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
  h.Funcionario({{47, std::string(kCpf)}});
  h.TipoContrato({{10, 1}});
  Faixas(h);
  Dependentes(h, {{60}});
  h.Evento(kSalFam, "01.01.14.02", 18, 2);
  h.Calculado(14000, 0).DiferencaBase = 900;
  EXPECT_DOUBLE_EQ(h.Executar(kSalFam).Valor, 0);
  EXPECT_DOUBLE_EQ(Dependentes13974(h), -1);
}

// Multiple employment: the first pass chooses the band on the contract's own
// remuneration and gathers it with the event's values under the CPF; the
// recalculation pass chooses on the total.
TEST_F(Procedimento018, MultiploVinculo) {
  auto& lista = CalculoMultiploVinculo().FListaSalFamiliaMultVinc;
  lista.clear();
  {
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
    Preparar(h, 600);
    Dependentes(h, {{60}});
    h.c.FTemMultiploVinculo = true;
    h.Total(kSalFam, 1, 100);
    EXPECT_DOUBLE_EQ(h.Executar(kSalFam).Valor, 50);
    EXPECT_DOUBLE_EQ(lista[kCpf], 700);
  }
  lista[kCpf] += 800;
  {
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
    Preparar(h, 600);
    Dependentes(h, {{60}});
    h.c.FTemMultiploVinculo = true;
    h.c.FCalculandoMultiploVinculo = true;
    EXPECT_DOUBLE_EQ(h.Executar(kSalFam).Valor, 30);
    EXPECT_DOUBLE_EQ(h.c.GetEvento(14000)->DiferencaBase, 1500);
  }
  lista.clear();
}

// Other contracts calculated before this one add their INSS base of the
// competence; those calculated after do not.
TEST_F(Procedimento018, OutrosContratos) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 5, 1));
  Preparar(h, 600, {}, {{0, 2}});
  Dependentes(h, {{60}});
  h.c.FcurFuncOutroContr = THarnessProcedimento::CursorPosicional(
      8, {{{2, 1}, {3, 2}, {4, 9}, {5, std::string()}, {7, 1}}, {{2, 1}, {3, 3}, {4, 9}, {5, std::string()}, {7, 3}}},
      true,
      {{2, "TIPOOUTRO"}, {3, "CODIGOEMPRESAOUTRO"}, {4, "CODIGOFUNCCONTROUTRO"}, {5, "TIPOOUTROFORA"},
       {6, "DATADEM"}, {7, "ORDEMCALCULO"}});
  h.c.FcurCalculoEventoOutro = THarnessProcedimento::CursorPosicional(
      7,
      {{{0, 2}, {1, 9}, {2, std::string("98.02.01")}, {4, 700.0}, {6, D(pl::EncodeDate(2024, 5, 1))}},
       {{0, 2}, {1, 9}, {2, std::string("98.02.01")}, {4, 999.0}, {6, D(pl::EncodeDate(2024, 4, 1))}},
       {{0, 3}, {1, 9}, {2, std::string("98.02.01")}, {4, 999.0}, {6, D(pl::EncodeDate(2024, 5, 1))}}},
      false);
  EXPECT_DOUBLE_EQ(h.Executar(kSalFam).Valor, 30);
  EXPECT_DOUBLE_EQ(h.c.GetEvento(14000)->DiferencaBase, 1300);
}

// The run's two passes over two contracts of one CPF in two companies, each
// calculating procedure 018 on its own remuneration (600.00 and 700.00): the
// first pass pays the lower band's quota and gathers 1,300.00 under the CPF;
// the recalculation pass of multiple employment pays the quota of 1,300.00.
// The second contract is on a long sickness leave in the recalculation: no
// allowance, but its dependant still counted in 13974.
class TCalculoSalFamMultiplo : public TmoxOCalculo {
 public:
  struct TResultado {
    double Valor = 0, Base = 0, Dependentes = 0;
  };
  std::map<std::pair<bool, int>, TResultado> resultados;  // (recalculation pass, contract)

  void ProcessarFuncionario() override {
    TCalculoContainer& c = Container();
    const int empresa = c.FcurFuncionario->Fields(1)->AsInteger();
    const int contrato = c.FcurFuncionario->Fields(2)->AsInteger();
    c.FCodigoEmpresa = empresa;
    c.setCodigoFuncContr(contrato);
    c.FCompet = pl::EncodeDate(2024, 5, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 5, 31);
    c.FCodigoTipoCalc = tncfNormal;
    auto cursor = [](int n, const std::vector<TValores>& l, bool chave, const std::map<int, std::string>& nomes = {}) {
      return THarnessProcedimento::CursorPosicional(n, l, chave, nomes);
    };
    c.FcurCfgEmpresaMox = cursor(40, {{{0, empresa}}}, false);
    c.FcurTipoContrato = cursor(20, {{{10, 1}}}, false);
    c.FcurFaixaSalFam = cursor(4, {{{0, 1}, {1, 0.0}, {2, 1000.0}, {3, 50.0}}, {{0, 1}, {1, 1000.0}, {2, 2000.0}, {3, 30.0}}},
                               false);
    c.FcurDependente = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGODEPEND"}, {"DATANASC", pl::ftDate}, {"PARENTESCO"},
         {"IDADELIMSALFAM"}},
        {{1, 10, 1, D(pl::EncodeDate(2020, 1, 1)), 1, 14}, {2, 20, 1, D(pl::EncodeDate(2021, 1, 1)), 1, 14}},
        "CODIGOEMPRESA;CODIGOFUNCCONTR");
    const bool afastado = contrato == 20 && c.FCalculandoMultiploVinculo;
    c.FcurAfastamento = cursor(
        30, {{{0, 2}, {1, 20}, {2, D(pl::EncodeDate(2024, 4, 1))}, {6, afastado ? 30 : 0}, {7, 15}, {8, D(0)}}},
        false, {{0, "CODIGOEMPRESA"}, {1, "CODIGOFUNCCONTR"}});
    c.FcurAfastamento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    c.FcurSituacao = teste_container::Cursor({{"CODIGOSIT"}, {"TIPOSIT", pl::ftString}}, {{30, std::string("3")}},
                                             "CODIGOSIT");
    auto e = teste_container::Evento(1, 180, "01.01.14.01", 2, 18);
    c.FcurEvento = teste_container::CursorEvento({e}, "CODIGOEVENTO");
    c.FCloneCurEvento = teste_container::CursorEvento({e}, "CODIGOEVENTO");
    c.FcurEventoTipoCalc = teste_container::Cursor({{"CODIGOEVENTO"}, {"CODIGOTIPOCALC"}}, {{180, 1}},
                                                   "CODIGOEVENTO;CODIGOTIPOCALC");
    TDadosEvento* inss = nullptr;
    c.EncontrarEvento(14000, inss, true);
    inss->DiferencaBase = contrato == 10 ? 600 : 700;
    if (!proc_) {
      auto obj = pl::CriarObjeto("TmoxOProced018");
      proc_.reset(dynamic_cast<TmoxOProcedBase*>(obj.release()));
    }
    proc_->SetContainer()(&c);
    c.FcurEvento->FindKey({pl::Variant(180)});
    proc_->Executar()(180);
    TResultado& r = resultados[{c.FCalculandoMultiploVinculo, contrato}];
    TDadosEvento* ev = nullptr;
    if (c.GetEvento(180, ev)) {
      r.Valor = ev->Valor;
      r.Base = ev->Base;
    }
    if (c.GetEvento(13974, ev)) r.Dependentes = ev->Valor;
  }

 private:
  std::unique_ptr<TmoxOProcedBase> proc_;
};

TEST_F(Procedimento018, MultiploVinculoPelaExecucao) {
  pl::RestaurarModosPadrao();
  pl::LiberarControleCalcAutoEtapaEmp();
  CalculoMultiploVinculo().FListaSalFamiliaMultVinc.clear();
  TCalculoSalFamMultiplo calc;
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfNormal;
  c.FcurFuncionario = THarnessProcedimento::CursorPosicional(
      50,
      {{{0, 1}, {1, 1}, {2, 10}, {4, D(pl::EncodeDate(2020, 1, 1))}, {47, std::string(kCpf)}},
       {{0, 2}, {1, 2}, {2, 20}, {4, D(pl::EncodeDate(2020, 1, 1))}, {47, std::string(kCpf)}}},
      false, {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {47, "CPFFUNC"}});
  c.FcurMultVinculoFunc = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"INSCRFEDERAL", pl::ftString}, {"CODIGOFUNCCONTR"}},
      {{1, std::string(kCpf), 10}, {2, std::string(kCpf), 20}}, "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");

  c.FcurFuncionario->First();
  calc.LoopFuncionarios();
  EXPECT_DOUBLE_EQ(CalculoMultiploVinculo().FListaSalFamiliaMultVinc[kCpf], 1300);
  c.FcurFuncionario->First();
  c.FCalculandoMultiploVinculo = true;
  calc.LoopFuncionarios();

  auto& res = calc.resultados;
  ASSERT_EQ(res.size(), 4u);
  EXPECT_DOUBLE_EQ(res[std::make_pair(false, 10)].Valor, 50);
  EXPECT_DOUBLE_EQ(res[std::make_pair(false, 20)].Valor, 50);
  EXPECT_DOUBLE_EQ(res[std::make_pair(true, 10)].Valor, 30);
  EXPECT_DOUBLE_EQ(res[std::make_pair(true, 10)].Base, 30);
  EXPECT_DOUBLE_EQ(res[std::make_pair(true, 20)].Valor, 0);
  EXPECT_DOUBLE_EQ(res[std::make_pair(true, 20)].Dependentes, 1);
  CalculoMultiploVinculo().FListaSalFamiliaMultVinc.clear();
  pl::ControleCalcAutoEtapaEmp().FinalizarControleEtapas();
  pl::LiberarControleCalcAutoEtapaEmp();
}

}  // namespace
