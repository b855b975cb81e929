// The run object: construction, the shared parameter list, the provision
// pairs and the automated-calculation statuses.
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacaoCompensacao.h"

using namespace pl;

// Both account arrays start at -1 instead of the zeros their declarations would give, so an
// untouched slot differs from one that was set to 0.
TmoxOContabilizacao::TmoxOContabilizacao() {
  FContaCtb1500.fill(-1);
  FContaCtb1600.fill(-1);
}

// Only what the members own goes with the object. The posting module behind the raw FDPContabiliza
// and the shared compensation object are released in LiberarCursores, which therefore has to run
// first.
TmoxOContabilizacao::~TmoxOContabilizacao() = default;

void TmoxOContabilizacao::CriarParams() {
  // A list that already exists is kept with its values, so calling this again is harmless;
  // LiberarCursores drops it, and the next call builds a new one.
  if (FParams) return;
  FParams = std::make_unique<TParams>();
  // Names with and without the leading p, such as pCodigoEmpresa and CodigoEmpresa, are separate
  // parameters: setting one leaves the other as it was.
  static const struct {
    const char* nome;
    TFieldType tipo;
  } lista[] = {
      {"pCodigoEmpresa", ftInteger}, {"pCodigoFuncContr", ftInteger}, {"pCodigoPerCalculo", ftInteger},
      {"pCompet", ftDate},           {"CodigoEmpresa", ftInteger},    {"CodigoOutEmp", ftInteger},
      {"CodigoEstab", ftInteger},    {"ClassifOrgan", ftString},      {"CodigoTabGPS", ftInteger},
      {"DataInicial", ftDate},       {"pCodigoOutEmp", ftInteger},    {"pCodigoTerc", ftInteger},
      {"pCodigoEstab", ftInteger},   {"pCodigoCentroCusto", ftFloat}, {"pCodigoLocalCtb", ftInteger},
      {"pFilialEntrada", ftInteger}, {"pFilialSaida", ftInteger}, {"pSeq", ftInteger}};
  for (const auto& p : lista) FParams->CreateParam(p.tipo, p.nome, ptInput);
}

void TmoxOContabilizacao::CarregarPosicoes() {
  // Row 0 holds a provision code and row 1, in the same column, its reversal, so a code added to
  // one row needs its partner at the same index. Column 0 pairs 1501 with 1518, column 5 pairs
  // 1510 with 1514 and column 13 pairs 1608 with 1612. The first nine columns are the 1500 codes,
  // the other eight the 1600 codes.
  static constexpr int kPares[2][17] = {
      {1501, 1503, 1505, 1507, 1509, 1510, 1512, 1513, 1511, 1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611},
      {1518, 1519, 1520, 1521, 1522, 1514, 1515, 1516, 1517, 1616, 1617, 1618, 1619, 1612, 1613, 1614, 1615}};
  for (int l = 0; l < 2; ++l)
    for (int i = 0; i < 17; ++i) FPosicoes[l][i] = kPares[l][i];
}

bool TmoxOContabilizacao::EhCalcAutoEmpresaContabiliza() const {
  // Outside the automated calculation the company's setting is not consulted. Within it the answer
  // comes from the current row of the main cursor, which must be open, positioned and have
  // ixContabiliza resolved.
  if (!EhCalcAutoFolha()) return true;
  const std::string c = Trim(FCurPeriodoCalculo->Fields(ixContabiliza)->AsString());
  return c == "1" || c == "2";
}

void TmoxOContabilizacao::AtualizarStatusEtapaConfig(int codigoEmpresa, const std::string& texto) {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(codigoEmpresa, tExecutarContabilizacao, tsecaErro,
                                                        texto);
}

void TmoxOContabilizacao::AtualizarStatusEtapaConfigComErro(const std::string& texto) {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(tExecutarContabilizacao, tsecaErro, texto);
}

void TmoxOContabilizacao::AtualizarStatusEtapaConfigEmpresasProcessando() {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(tExecutarContabilizacao, tsecaProcessando,
                                                                "");
}

void TmoxOContabilizacao::AtualizarStatusEtapaConfigEmpresasSemRestricoes() {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigEmpresasSemRestricoes(tExecutarContabilizacao,
                                                                             tsecaConcluido);
}

bool TmoxOContabilizacao::OutraEmpresaEhDesonerada(int porteEmp, TDateTime dataOpcaoEmpresa,
                                                   TDateTime dataOpcaoOutraEmpresa) const {
  // Equal dates qualify. FCodigoOutEmp is run state, not an argument, so it must already hold the
  // other company at hand; with 0 the answer is false whatever the size and dates.
  return (porteEmp == 10 || porteEmp == 11) && dataOpcaoOutraEmpresa >= dataOpcaoEmpresa && FCodigoOutEmp > 0;
}

void TmoxOContabilizacao::LiberarCursores() noexcept {
  for (Cursor* c : {&FCurTransfFuncSaida,
                    &FCurProvisaoFerias,
                    &FCurProvisaoFerRat,
                    &FCurTransfFuncSaidaContabil,
                    &FcurLeauiteArq,
                    &FCurPlEspecCenCus,
                    &FCurPlanoEspec,
                    &FCurReciboFerias,
                    &FCurTercPgtoGPSRat,
                    &FCurTerceiroPgtoRat,
                    &FCurOutraEmpPgtoRat,
                    &FCurProvisao13Rat,
                    &FOutraEmpEmp,
                    &FCurCalculoRateio,
                    &FCurOutraEmpEmp,
                    &FCurGPS,
                    &FCurOrganograma,
                    &FCurTercPgtoGPS,
                    &FCurOutraEmpPgto,
                    &FCurTerceiroPgto,
                    &FCurTabCtbEmp,
                    &FCurTabCtbLocalCtb,
                    &FCurTabCtbTerc,
                    &FCurTabCtbOutraEmp,
                    &FCurTabCtbFunc,
                    &FCurProvisao13,
                    &FCurTabelaCtb,
                    &FCurCalculoEvento,
                    &FCurCalculoEventoComp,
                    &FCurCalculoRateioComp,
                    &FCurFuncPerCalculo,
                    &FCurEstab,
                    &FCurImpostoCalculo,
                    &FCurEncontraCalculoRateio,
                    &FCurPlanoSaude,
                    &FCurEventosDissidioRescisao,
                    &FCurPeriodoCalculo,
                    &FCurEvento,
                    &FCurFilialTransfProvisaoFeriasEmDias})
    DestruirSQL(*c);
  // The alias points into a cursor released above and would dangle if it kept its value.
  FCurCalculoComp = nullptr;
  // Forgetting the cached condition makes the next run read the event structures again.
  condEventosEspeciais_.reset();
  curLayoutPorCodigo_ = false;
  FParams.reset();
  FCalcINSSReceita.reset();
  if (FDPContabiliza) {
    try {
      DestruirDMDefinitivo(FDPContabiliza);
    } catch (...) {
      // The function is noexcept, so an exception leaving it would end the program; the failure
      // stops here and the pointer is dropped so that the module is not destroyed a second time.
      FDPContabiliza = nullptr;
    }
  }
  LiberarContabilizaCompensacao();
  // The settings are cleared along with the calculator, as they describe what that instance was
  // last given and a new one has received nothing yet.
  FConfigINSSReceita = {};
}


