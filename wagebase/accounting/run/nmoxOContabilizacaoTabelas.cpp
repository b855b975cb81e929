// Accounting-table look-ups: from a table code to the debit and credit
// accounts, history and level of the posting, read from the keyed cursors
// loaded once per run.
#include <cmath>

#include "platform/core/StrUtils.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

// Columns of an account-table row after its key: account debit, account
// credit, history, debit and credit apportionment flags.
struct TContas {
  // The defaults describe a row that was not found. achou is kept apart from the null flags
  // because a missing row and a row with an empty account lead to different results in
  // FindTabelaCtb.
  bool achou = false;
  bool debNulo = true, credNulo = true;
  std::int64_t deb = 0, cred = 0;
  int hist = 0;
  bool rateioDeb = false, rateioCred = false;
};

// Reads five consecutive columns of the current row, so the caller must have positioned ds. With
// primeira 4, columns 4 and 5 are the accounts, 6 the history, 7 and 8 the flags.
TContas LerContas(const TnClientDataSet& ds, int primeira) {
  TContas c;
  c.achou = true;
  const TField* deb = ds.Fields(primeira);
  const TField* cred = ds.Fields(primeira + 1);
  c.debNulo = deb->IsNull();
  c.credNulo = cred->IsNull();
  // The account is read as a floating-point number, so it is rounded rather than truncated:
  // 1233.9999 must become 1234. A null account becomes 0, and only debNulo tells the two apart.
  c.deb = c.debNulo ? 0 : std::llround(deb->AsFloat());
  c.cred = c.credNulo ? 0 : std::llround(cred->AsFloat());
  c.hist = ds.Fields(primeira + 2)->AsInteger();
  c.rateioDeb = ds.Fields(primeira + 3)->AsInteger() == 1;
  c.rateioCred = ds.Fields(primeira + 4)->AsInteger() == 1;
  return c;
}

// A null cursor and a missing key both give the default TContas. In the calls here primeira equals
// the number of key columns, as the accounts follow the key.
TContas Buscar(TnClientDataSet* ds, std::initializer_list<Variant> chave, int primeira) {
  if (!ds || !ds->FindKey(chave)) return {};
  return LerContas(*ds, primeira);
}

constexpr const char* kLocal = "Local Contábil";
constexpr const char* kTotal = "Total";

}  // namespace

// Finds the accounts of FCodigoTabCtb and leaves them in members. FTabCtbSemContaDebCred is only
// ever raised here, so it must be cleared before the call, and tested after it, because the early
// return leaves the accounts of the preceding look-up in place.
void TmoxOContabilizacao::FindTabelaCtb() {
  FTabCtbEmp = FTabCtbLocalCtb = false;
  FTipoTabelaCtbDebito.clear();
  FTipoTabelaCtbCredito.clear();
  TnClientDataSet& tab = *FCurTabelaCtb;
  if (!tab.FindKey({FCodigoTabCtb, FCodigoGrupoTabelaContabil})) {
    FTabCtbSemContaDebCred = true;
    return;
  }
  FFormaCtb = tab.Fields(2)->AsInteger();
  FComplHistTab = tab.Fields(7)->AsString();
  const int tipoLcto = tab.Fields(3)->AsInteger();
  const int nivelDeb = tab.Fields(4)->AsInteger();
  const int nivelCred = tab.Fields(5)->AsInteger();

  // Level 1 is looked up by accounting location and level 2 by company. Each table is searched
  // once even when both sides use it.
  TContas local, emp;
  if (nivelDeb == 1 || nivelCred == 1) {
    local = Buscar(FCurTabCtbLocalCtb.get(),
                   {FCodigoEmpresa, FCodigoLocalCtb, FCodigoTabCtb, FCodigoGrupoTabelaContabil}, 4);
    FTabCtbLocalCtb = local.achou;
  }
  if (nivelDeb == 2 || nivelCred == 2) {
    emp = Buscar(FCurTabCtbEmp.get(), {FCodigoEmpresa, FCodigoTabCtb, FCodigoGrupoTabelaContabil}, 3);
    FTabCtbEmp = emp.achou;
  }
  FContaDeb = FContaCred = 0;
  FTipoLcto = tipoLcto;

  // Type 1 posts a debit, 2 a credit and 3 both; the pointer of an unused side stays null and its
  // case never touches it. A level other than 1 points to emp, which stays not found unless some
  // side has level 2.
  const TContas* fonteDeb = nullptr;
  const TContas* fonteCred = nullptr;
  if (tipoLcto == 1 || tipoLcto == 3) {
    FNivelLcto[0] = nivelDeb;
    fonteDeb = nivelDeb == 1 ? &local : &emp;
    FTipoTabelaCtbDebito = nivelDeb == 1 ? kLocal : kTotal;
  }
  if (tipoLcto == 2 || tipoLcto == 3) {
    FNivelLcto[1] = nivelCred;
    fonteCred = nivelCred == 1 ? &local : &emp;
    FTipoTabelaCtbCredito = nivelCred == 1 ? kLocal : kTotal;
  }

  switch (tipoLcto) {
    case 3:
      // With debit at level 1, credit at level 2 and only the company row found, the result is a
      // credit alone and FContaDeb stays 0. When both rows exist, a null account on either side
      // rejects the whole posting.
      if (!fonteDeb->achou && !fonteCred->achou) {
        FTabCtbSemContaDebCred = true;
        return;
      }
      if (fonteDeb->achou && fonteCred->achou) {
        if (fonteCred->credNulo || fonteDeb->debNulo) {
          FTabCtbSemContaDebCred = true;
          return;
        }
        FContaCred = fonteCred->cred;
        FRateioGerencialCred = fonteCred->rateioCred;
        FContaDeb = fonteDeb->deb;
        FRateioGerencialDeb = fonteDeb->rateioDeb;
        // With both rows present the history comes from the credit row; the debit row's history is
        // used only when it stands alone.
        FHistCtb = fonteCred->hist;
        return;
      }
      // Only one side's row: that side alone, when its account is there;
      // never an account of a row that was not found.
      if (fonteDeb->achou) {
        if (fonteDeb->debNulo) {
          FTabCtbSemContaDebCred = true;
          return;
        }
        FContaDeb = fonteDeb->deb;
        FRateioGerencialDeb = fonteDeb->rateioDeb;
        FHistCtb = fonteDeb->hist;
      } else {
        if (fonteCred->credNulo) {
          FTabCtbSemContaDebCred = true;
          return;
        }
        FContaCred = fonteCred->cred;
        FRateioGerencialCred = fonteCred->rateioCred;
        FHistCtb = fonteCred->hist;
      }
      return;
    case 2:
      if (!fonteCred->achou || fonteCred->credNulo) {
        FTabCtbSemContaDebCred = true;
        return;
      }
      FContaCred = fonteCred->cred;
      FRateioGerencialCred = fonteCred->rateioCred;
      FHistCtb = fonteCred->hist;
      return;
    case 1:
      if (!fonteDeb->achou || fonteDeb->debNulo) {
        FTabCtbSemContaDebCred = true;
        return;
      }
      FContaDeb = fonteDeb->deb;
      FRateioGerencialDeb = fonteDeb->rateioDeb;
      FHistCtb = fonteDeb->hist;
      return;
    // An unknown posting type is treated like a missing account.
    default:
      FTabCtbSemContaDebCred = true;
  }
}

// Replaces the accounts with those of a more specific table. Nulls are not rejected here: they
// arrive as 0.
void TmoxOContabilizacao::LerContasEspecificas(const TnClientDataSet& ds, int primeiraConta) {
  const TContas c = LerContas(ds, primeiraConta);
  FContaCred = c.cred;
  FContaDeb = c.deb;
  FRateioGerencialDeb = c.rateioDeb;
  FRateioGerencialCred = c.rateioCred;
  FHistCtb = c.hist;
  FComplHistTab = GetComplHist(FCodigoTabCtb);
}

// The employee's own accounts take precedence when they exist. On false nothing was changed, so
// the accounts found earlier remain valid; the two sibling look-ups behave the same way.
bool TmoxOContabilizacao::FindTabCtbFunc() {
  if (!FCurTabCtbFunc || !FCurFuncPerCalculo || FCurFuncPerCalculo->IsEmpty()) return false;
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  const int contrato = FCurFuncPerCalculo->Fields(0)->AsInteger();
  if (!FCurTabCtbFunc->FindKey({empresa, contrato, FCodigoTabCtb, FCodigoGrupoTabelaContabil})) return false;
  LerContasEspecificas(*FCurTabCtbFunc, 4);
  return true;
}

// Same look-up keyed by FCodigoOutEmp, which must hold the current row's other company.
bool TmoxOContabilizacao::FindTabCtbOutraEmpPgto() {
  if (!FCurTabCtbOutraEmp) return false;
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  if (!FCurTabCtbOutraEmp->FindKey({empresa, FCodigoOutEmp, FCodigoTabCtb, FCodigoGrupoTabelaContabil}))
    return false;
  LerContasEspecificas(*FCurTabCtbOutraEmp, 4);
  return true;
}

// Same look-up keyed by FCodigoTerc.
bool TmoxOContabilizacao::FindTabCtbPgtoTerc() {
  if (!FCurTabCtbTerc) return false;
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  if (!FCurTabCtbTerc->FindKey({empresa, FCodigoTerc, FCodigoTabCtb, FCodigoGrupoTabelaContabil}))
    return false;
  LerContasEspecificas(*FCurTabCtbTerc, 4);
  return true;
}

// Although const, this moves the current row of FCurTabelaCtb.
std::string TmoxOContabilizacao::GetComplHist(int codigoTabCtb) const {
  if (!FCurTabelaCtb || !FCurTabelaCtb->FindKey({codigoTabCtb, FCodigoGrupoTabelaContabil})) return {};
  return FCurTabelaCtb->Fields(7)->AsString();
}

// Depends on FValorLcto, so set the amount before calling: zero or a negative amount gives an
// empty text whatever the code. 2205 is a tax although its neighbours 2201 to 2204 are deductions.
std::string TmoxOContabilizacao::BuscarTipoEvento(int c) const {
  if (!(FValorLcto > 0)) return {};
  if (c >= 1500 && c <= 1523) return "Prov.Fer";
  if (c >= 1600 && c <= 1611) return "Prov.Dec";
  if ((c >= 2000 && c <= 2023) || c == 2205) return "Imposto";
  if (c == 2100 || c == 2200 || c == 2206) return "Provento";
  if ((c >= 2101 && c <= 2105) || (c >= 2201 && c <= 2204) || c == 3000) return "Desconto";
  if (c == 2106 || c == 2199) return "Outro";
  return {};
}
