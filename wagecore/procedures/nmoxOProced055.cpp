// Procedure 055: the alimony bases of every beneficiary of the employee.
#include "wagecore/procedures/nmoxOProced055.h"

#include <algorithm>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/procedures/nMoxDPCalculoPensao.h"
#include "wagecore/procedures/nmoxOProced055Apoio.h"

using namespace proced055;

// 0 means no calculation-memory group is open; AbrirGrupoMemoria tests for it.
TmoxOProced055::TmoxOProced055() { SetCalculoTipo(0); }

TmoxOProced055::~TmoxOProced055() {
  FListaPensDados.clear();
  FListaPens.reset();
  if (FDM) {
    // The member is cleared before the module is destroyed, so nothing can reach a half-destroyed
    // module through it, and exceptions stop here because one leaving a destructor would end the
    // program.
    pl::TnComponent* dm = FDM;
    FDM = nullptr;
    try {
      pl::DestruirDMDefinitivo(dm);
    } catch (...) {
    }
  }
}

// ---- Entries and registry ---------------------------------------------------------------------

TDadosEvento* TmoxOProced055::Registro(int ABenef, const std::string& AEstrut) {
  for (auto& e : FListaPensDados)
    if (e->CodigoEvento == ABenef && e->CodigoEstrut == AEstrut) return e.get();
  return nullptr;
}

// Does not look for an existing entry, so call Registro first. Each entry has its own allocation,
// so the returned reference stays valid while the list grows, until the list is cleared.
TDadosEvento& TmoxOProced055::RegistroNovo(int ABenef, const std::string& AEstrut) {
  auto e = std::make_unique<TDadosEvento>(ABenef);
  e->CodigoEstrut = AEstrut;
  FListaPensDados.push_back(std::move(e));
  return *FListaPensDados.back();
}

bool TmoxOProced055::PosicionarBeneficiario(int ABenef) {
  TCalculoContainer& c = *Container;
  return Localizar(c.FcurPensaoJud,
                   {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(ABenef)});
}

bool TmoxOProced055::ValorAdto13(int ABenef, const std::string& AEstrut, double& AValor) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoPensaoAdto13;
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(ABenef),
                      pl::Variant(AEstrut)}))
    return false;
  // The four keys are compared again so that the value comes from this very row; on false AValor
  // is left as it was.
  if (Int(ds, a13Empresa) != c.FCodigoEmpresa || Int(ds, a13FuncContr) != c.FCodigoFuncContr ||
      Int(ds, a13Benef) != ABenef || Txt(ds, a13Estrut) != AEstrut)
    return false;
  AValor = Num(ds, a13Valor);
  return true;
}

int TmoxOProced055::Linha(const std::string& ATexto, double AValor, int AOperacao, int APai) {
  return pl::MemCalc()->AddMemCalc(0, ATexto, AValor, AOperacao, APai, pl::tnMCTpValor, 1, 1);
}

void TmoxOProced055::AbrirGrupoMemoria(int ABenef, int ATipoBase) {
  TCalculoContainer& c = *Container;
  // A group already open is kept, so a beneficiary's later events join the header line of the
  // first; MontarBase sets the id back to 0 when the beneficiary changes.
  if (!c.FUtilMemCalc || GetIDCalculoTipo() != 0) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int grupo = c.CodigoTipoIDMemCalc(ATipoBase);
  m.ValidarRegistroID(grupo);
  SetCalculoTipo(Linha("Código Beneficiado - " + std::to_string(ABenef), 0, 3, grupo));
}

// ---- MontarBase -------------------------------------------------------------------------------

namespace {

// Whether a base event of the beneficiary feeds the alimony of the event.
bool Inclui(int tipo, const std::string& estrut, int descontar, bool dezembro, int avos13,
            const std::unique_ptr<pl::TnClientDataSet>& pj) {
  // Three things must agree: the calculation type, the beneficiary's own switch for this kind of
  // payment and the event's discount code. For "97.02.01", type 1 with the normal switch on takes
  // an event coded 1 and refuses one coded 3.
  if (estrut == "97.02.01")
    return Um(tipo, {1, 5, 6, 7, 15, 40, 41, 42, 60, 61}) && Ligado(pj, pjDescNormal) && descontar == 1;
  if (estrut == "97.02.03")
    return (Um(tipo, {5, 6, 7, 15, 21, 23, 40, 41, 42, 60, 61}) || (tipo == 1 && dezembro)) &&
           Ligado(pj, pjDesc13) && descontar == 3;
  // Mirror of the case above for type 1: here December is excluded, there it is required, so a
  // type 1 run never feeds both.
  if (estrut == "97.02.04")
    return Um(tipo, {1, 20, 40, 41, 42, 50, 52}) && !dezembro && avos13 > 0 && Ligado(pj, pjDesc13Adto) &&
           descontar == 3;
  if (estrut == "97.02.02")
    return Um(tipo, {40, 41, 42, 50, 52}) && Ligado(pj, pjDescFerias) && descontar == 2;
  if (estrut == "97.02.10") return Um(tipo, {50, 52}) && Ligado(pj, pjDescFerias) && descontar == 7;
  if (estrut == "97.02.05") return Um(tipo, {60, 61}) && Ligado(pj, pjDescFerias) && descontar == 4;
  if (estrut == "97.02.06")
    return Um(tipo, {1, 5, 6, 7, 12, 40, 41, 42, 60, 61}) && Ligado(pj, pjDescNormal) &&
           (descontar == 1 || descontar == 5);
  if (estrut == "97.02.08") return tipo == 8 && Ligado(pj, pjDescAdtoSalarial) && descontar == 6;
  return false;
}

}  // namespace

void TmoxOProced055::MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // The list is emptied even when the employee has no registry row, so the later totals do not
  // pick up beneficiaries of an earlier event.
  if (!FListaPens) FListaPens = std::make_unique<std::vector<int>>();
  FListaPens->clear();
  const std::string estrut = GetEstruturaEvento();
  auto& pj = c.FcurPensaoJud;
  if (!Localizar(pj, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
  const int tipo = c.FCodigoTipoCalc;
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  int anterior = 0;
  bool primeiro = true;
  for (; !pj->Eof() && c.MesmoFuncionario(*pj, pjEmpresa, pjFuncContr); pj->Next()) {
    // The calls in the loop may move this shared cursor, so the row is remembered and restored
    // before Next; otherwise beneficiaries could be skipped or repeated.
    const int linhaRegistro = pj->RecNo();
    const int benef = Int(pj, pjBenef);
    if (c.FUtilMemCalc && (primeiro || benef != anterior)) SetCalculoTipo(0);
    primeiro = false;
    anterior = benef;
    FBenefAtual = benef;
    // A beneficiary with several registry rows is listed once, so the totals count it once.
    if (std::find(FListaPens->begin(), FListaPens->end(), benef) == FListaPens->end())
      FListaPens->push_back(benef);

    // This structure skips the events below: the inherited gathering runs instead, and
    // CalcularTipo has its own branch that takes the recorded value.
    if (estrut == "96.02.01") {
      TmoxOProcedBase::MontarBase(ACodigoEvento);
      if (pj->RecNo() != linhaRegistro) pj->SetRecNo(linhaRegistro);
      continue;
    }

    const int tipoPgto = Int(pj, pjTipoPgto);
    if (tipoPgto == 1) {
      auto& ev = c.FcurPensaoJudEv;
      if (Localizar(ev,
                    {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(benef)})) {
        for (; !ev->Eof() && c.MesmoFuncionario(*ev, peEmpresa, peFuncContr) && Int(ev, peBenef) == benef;
             ev->Next()) {
          if (!Inclui(tipo, estrut, Int(ev, peDescontar), dezembro, c.FAvos13, pj)) continue;
          const int linha = ev->RecNo();
          const int evento = Int(ev, peEvento);
          const auto sinal = static_cast<std::int8_t>(Sinal(ev, peSinal));
          const bool lucros = Txt(ev, peEstrut) == "01.01.12.03";
          if (c.FUtilRateio) MontarRateioBase(ACodigoEvento, evento, sinal);
          // Here events from 5000 up are gathered as base type 12 instead of 1. The memory group
          // is opened first because CalcularTipo hangs its lines on the open group.
          if (evento > 4999 && Um(tipo, {50, 52, 60, 61}) && estrut == "97.02.02") {
            AbrirGrupoMemoria(benef, 12);
            CalcularTipo(ACodigoEvento, evento, 12, sinal);
          } else if (estrut == "97.02.06") {
            if (!lucros) continue;
            AbrirGrupoMemoria(benef, 1);
            CalcularTipo(ACodigoEvento, evento, 1, sinal);
          } else {
            if (lucros) continue;
            AbrirGrupoMemoria(benef, 1);
            CalcularTipo(ACodigoEvento, evento, 1, sinal);
          }
          if (ev->RecNo() != linha) ev->SetRecNo(linha);
        }
      }
    }

    // Inclui refuses "97.02.09", so no registry event feeds it; event 13980 is gathered here
    // instead, for each row that passes these tests.
    if (estrut == "97.02.09" && tipo == tncfNormal && c.FTemFerias && Txt(pj, pjDescontaIRRF) == "1" &&
        Localizar(c.FCloneCurEventoEstrut, {pl::Variant(std::string("03.01.51.02"))}))
      CalcularTipo(ACodigoEvento, 13980, 1, 1);

    if (tipoPgto == 2 && c.FUtilRateio) {
      // A fixed alimony takes no base events from the registry, so event 13001 carries its amount;
      // the value is set before the three apportionment calls run on that event.
      TDadosEvento* e13001 = nullptr;
      c.EncontrarEvento(13001, e13001, true);
      e13001->Valor = RetornaValorPensao();
      e13001->ReferEvento = treValor;
      MontarRateio(13001);
      CalcularRateio(13001);
      MontarRateioBase(ACodigoEvento, 13001, 1);
    }
    if (pj->RecNo() != linhaRegistro) pj->SetRecNo(linhaRegistro);
  }
}

// ---- CalcularTipo -----------------------------------------------------------------------------

void TmoxOProced055::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                                  std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const int benef = FBenefAtual;
  std::string estrutBase;
  if (Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)})) estrutBase = Txt(c.FCloneCurEvento, 3);
  TDadosEvento* R = Registro(benef, estrut);

  if (estrut == "96.02.01") {
    if (!Um(ACodigoTipo, {1, 96, 97})) return;
    const std::string estrutLinha = Txt(c.FcurEventoBase, 4);
    auto& ds = c.FcurCalculoPensaoAdto13;
    if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(benef),
                        pl::Variant(estrutBase)}))
      return;
    // Only the first row supplies a value: once R is set, the remaining rows and later calls leave
    // it alone, so the recorded advance is not added twice.
    for (; !ds->Eof() && Int(ds, a13Benef) == benef && Txt(ds, a13Estrut) == estrutLinha; ds->Next())
      if (R == nullptr) {
        R = &RegistroNovo(benef, "96.02.01");
        R->Valor = Num(ds, a13Valor);
      }
    return;
  }

  // A stored base of the same structure takes the place of the computed one; zero or a negative
  // figure counts as not stored and CalcularValorTipo is asked.
  double guardado = 0;
  if (c.FBaseINSSIRRFPensaoJud) {
    auto it = c.FBaseINSSIRRFPensaoJud->find(benef);
    if (it != c.FBaseINSSIRRFPensaoJud->end())
      for (const TPensaoJudicialEv& p : it->second)
        if (p.CodigoEstrut == estrutBase) {
          guardado = p.Valor;
          break;
        }
  }
  const double valor =
      (guardado > 0 ? guardado : CalcularValorTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo)) *
      ASinal;
  if (R != nullptr) {
    R->Base += valor;
  } else {
    R = &RegistroNovo(benef, estrut);
    // The instalment deduction is taken when the entry is created, so it counts once however many
    // events follow: 3000 less 200 opens at 2800, and a further 500 makes 3300.
    R->Base = valor - DescontarUmTercoParceladoPensaoFerias(ACodigoEventoRef);
  }
  R->Base -= PegarBaseINSSDecimoTercNoCalcNormal(estrut, ACodigoEventoUtil);

  if (estrutBase.rfind("98.02", 0) == 0 && Um(ACodigoTipo, {1, 96, 97}) &&
      c.FCodigoTipoCalc == tncfRescisaoCompl && Tem(c.curRescisaoCalcs)) {
    // Other terminations of the employee paid in another month.
    std::vector<int> outras;
    auto& rc = c.curRescisaoCalcs;
    for (rc->First(); !rc->Eof(); rc->Next())
      if (c.MesmoFuncionario(*rc, 0, 1) && Int(rc, 2) != c.FRescisaoComplementar)
        outras.push_back(Int(rc, 2));
    // Adds what the employee's other terminations recorded for this same event, leaving out the
    // current one and those paid in the month and year of this payment, with the sign applied as
    // for the main value.
    for (int compl_ : outras) {
      auto& re = c.curRescisaoEvento;
      if (!Localizar(re, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(compl_),
                          pl::Variant(estrutBase), pl::Variant(ACodigoEventoUtil)}))
        continue;
      const pl::TDateTime pgto = Data(re, 10);
      if (pl::YearOf(pgto) == pl::YearOf(c.FDataPgto) && pl::MonthOf(pgto) == pl::MonthOf(c.FDataPgto))
        continue;
      const double v = Num(re, 8) * ASinal;
      R->Base += v;
      if (c.FUtilMemCalc)
        Linha(std::to_string(ACodigoEventoUtil) + "-" + Txt(c.FCloneCurEvento, 42) +
                  ". Rescisão Seq: " + std::to_string(compl_) + " Pgto: " + pl::DateToStr(pgto),
              std::abs(v), ASinal < 0 ? 2 : 1, GetIDCalculoTipo());
    }
  }
  R->DiferencaBase = ACodigoEventoUtil >= 5000 ? 1 : 0;
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

double TmoxOProced055::DescontarUmTercoParceladoPensaoFerias(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FClonecurFeriasEvento;
  const std::string estrut = GetEstruturaEvento();
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(estrut),
                      pl::Variant(ACodigoEvento)}))
    return 0;
  const pl::TField* fEstrut = ds->FindField("CODIGOESTRUT");
  const pl::TField* fEvento = ds->FindField("CODIGOEVENTO");
  double soma = 0;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next()) {
    // The rows follow the search key, so the first one with another structure or event ends the
    // walk. A cursor lacking either column skips that test.
    if ((fEstrut && pl::Trim(fEstrut->AsString()) != estrut) ||
        (fEvento && fEvento->AsInteger() != ACodigoEvento))
      break;
    // Takes rows whose column 5 is one below the current receipt, so receipt 3 sums rows holding
    // 2; undated rows and rows with a positive column 22 are left out.
    if (Int(ds, 5) + 1 != c.FSeqReciboFerias || Data(ds, 8) == 0 || Num(ds, 22) > 0) continue;
    soma += Num(ds, 9);
  }
  return soma;
}

double TmoxOProced055::PegarBaseINSSDecimoTercNoCalcNormal(const std::string& AEstrut,
                                                           int ACodigoEventoBase) {
  TCalculoContainer& c = *Container;
  if (pl::MonthOf(c.FCompet) != 12 || AEstrut.find("97.02.03") == std::string::npos) return 0;
  std::string estrutBase;
  if (Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoBase)})) estrutBase = Txt(c.FCloneCurEvento, 3);
  // Beyond December and "97.02.03", the base event itself must belong to "98.02.04"; otherwise 0
  // comes back and CalcularTipo's subtraction changes nothing.
  if (estrutBase.find("98.02.04") == std::string::npos) return 0;
  auto& ds = c.FcurCalculoEvento;
  if (!Localizar(ds, {pl::Variant(estrutBase)})) return 0;
  double soma = 0;
  for (; !ds->Eof() && Txt(ds, 0) == estrutBase; ds->Next()) {
    const pl::TDateTime compet = Data(ds, 2);
    if (pl::YearOf(compet) != pl::YearOf(c.FCompet) || pl::MonthOf(compet) != pl::MonthOf(c.FCompet))
      continue;
    const double v = Num(ds, 6);
    soma += v;
    if (c.FUtilMemCalc) {
      const int evento = Int(ds, 1);
      std::string descricao;
      if (Localizar(c.FCloneCurEvento, {pl::Variant(evento)})) descricao = Txt(c.FCloneCurEvento, 42);
      Linha(std::to_string(evento) + "-" + descricao, v, 2, GetIDCalculoTipo());
    }
  }
  return soma;
}

// ---- Totals over the beneficiaries ----------------------------------------------------------------

void TmoxOProced055::PreencherInformacoesPensaoJudicial() {
  TCalculoContainer& c = *Container;
  // Totals start afresh on every call, and stay that way when MontarBase has not yet built the
  // list.
  FPensaoJudicial = TPensaoJudicial{};
  if (!FListaPens) return;
  const std::string estrut = GetEstruturaEvento();
  auto& pj = c.FcurPensaoJud;
  for (int benef : *FListaPens) {
    if (!PosicionarBeneficiario(benef)) continue;
    // One column holds a percentage for payment type 1 and an amount otherwise. Two beneficiaries
    // at 20 and 15 percent give a total of 35, while amounts go to ValorPensao.
    const double perc = Num(pj, pjPercValor);
    if (Int(pj, pjTipoPgto) == 1) {
      FPensaoJudicial.PercentualTotal += perc;
      const TDadosEvento* R = Registro(benef, estrut);
      if (R != nullptr) {
        const std::string d = Txt(pj, pjDescontaIRRF);
        // Codes 1 and 3 count toward the income tax percentage for every structure, code 2 for all
        // but "97.02.05"; a salary advance under "97.02.08" then drops out when its own switch is
        // "1".
        bool liquido = d == "1" || d == "3" || (d == "2" && R->CodigoEstrut != "97.02.05");
        if (c.FCodigoTipoCalc == tncfAdiantSal && R->CodigoEstrut == "97.02.08")
          liquido = liquido && Txt(pj, pjDescAdtoSalarial) != "1";
        if (liquido) FPensaoJudicial.PercentuaIRRF += perc;
      }
    } else if (!(c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0)) {
      FPensaoJudicial.ValorPensao += perc;
    }
    // Quotas are summed for both payment types, even where the amount above was left out.
    FPensaoJudicial.QtdeCotasSalarioFamilia += Int(pj, pjQuotasSalFam);
  }
}

PL_REGISTER_CLASS(TmoxOProced055);
