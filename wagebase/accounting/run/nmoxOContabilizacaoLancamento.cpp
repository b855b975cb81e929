// Posting one entry: the accounts of the posting's table, the key that
// decides which postings are summed into one entry, the history complement,
// the entry and its management (cost-centre) sub-entries.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

// Whole values get at least largura digits, not counting the sign, and are not cut: at width 4, 42
// gives "0042", -7 gives "-0007" and 123456 stays "123456".
std::string contabilizacao::ComZeros(double v, int largura) {
  // Whole values (the codes of a key) are written directly; the others as
  // the pattern of zeros writes them.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    // Below 1e15 a double holds whole numbers exactly and they fit in 64 bits, so this conversion
    // loses nothing.
    const auto inteiro = static_cast<std::int64_t>(std::fabs(v));
    const auto minimo = static_cast<std::size_t>(std::max(largura, 0));
    std::string digitos = std::to_string(inteiro);
    if (digitos.size() < minimo) digitos.insert(0, minimo - digitos.size(), '0');
    return v < 0 ? "-" + digitos : digitos;
  }
  return FormatFloat(std::string(static_cast<std::size_t>(std::max(largura, 0)), '0'), v);
}

namespace {

std::string N(double v, int largura) { return contabilizacao::ComZeros(v, largura); }
std::string N4(double v) { return N(v, 4); }
std::string N6(double v) { return N(v, 6); }

std::string SemBarras(std::string s) {
  std::string r;
  for (char c : s)
    if (c != '|') r += c;
  return r;
}

}  // namespace

// Looks for either word in six texts of the layout. The match is a case-sensitive substring, and
// without a layout row the answer is false, so no extra key part is added.
bool TmoxOContabilizacao::SepararPor(const char* primeiro, const char* segundo) const {
  if (!FcurLeauiteArq || FcurLeauiteArq->IsEmpty()) return false;
  static const char* const kTextos[] = {"LAYOUTCABECALHO", "LAYOUTCABECALHOGERENCIAL",
                                        "LAYOUTTRAILLER",  "LAYOUTTRAILLERGERENCIAL",
                                        "LAYOUTRODAPE",    "LAYOUTRODAPEGERENCIAL"};
  for (const char* palavra : {primeiro, segundo})
    for (const char* campo : kTextos)
      if (FcurLeauiteArq->FieldByName(campo)->AsString().find(palavra) != std::string::npos) return true;
  return false;
}

bool TmoxOContabilizacao::SepararPorEvento() const { return SepararPor("CodigoEvento", "DescricaoEvento"); }
bool TmoxOContabilizacao::SepararPorFuncionario() const {
  return SepararPor("CodigoFuncionario", "NomeFuncionario");
}
bool TmoxOContabilizacao::SepararPorOutraEmpresa() const {
  return SepararPor("CodigoOutraEmpresa", "RazaoSocialOutraEmp");
}
bool TmoxOContabilizacao::SepararPorTerceiro() const { return SepararPor("CodigoTerceiro", "NomeTerceiro"); }

// This and the next three give optional key parts, empty unless a variable layout mentions the
// field. Event 35 then gives "EV0035", which keeps its postings out of another event's entry.
std::string TmoxOContabilizacao::RetornaChaveEvento() const {
  return EhLayoutVariavel() && SepararPorEvento() ? "EV" + N4(FCodigoEvento) : std::string();
}
std::string TmoxOContabilizacao::RetornaChaveFuncionario() const {
  return EhLayoutVariavel() && SepararPorFuncionario() ? "FC" + N4(FCodigoFuncContr) : std::string();
}
std::string TmoxOContabilizacao::RetornaChaveOutraEmpresa() const {
  return EhLayoutVariavel() && SepararPorOutraEmpresa() ? "OC" + N4(FCodigoOutEmpLcto) : std::string();
}
std::string TmoxOContabilizacao::RetornaChaveTerceiro() const {
  return EhLayoutVariavel() && SepararPorTerceiro() ? "TC" + N4(FCodigoTerc) : std::string();
}

// The range test also protects the array index. FTipo 5 with code 12 and order 3 gives
// "CD0000000000000012OC0003".
std::string TmoxOContabilizacao::RetornaChaveCompensacao() const {
  static const char* const kPrefixos[] = {"CO", "CD", "CR", "CM"};
  if (FTipo < 4 || FTipo > 7) return {};
  return kPrefixos[FTipo - 4] + N(FCodigoINSSComp, 16) + "OC" + N4(FOrdemCompensacao);
}

// Preview and file runs accept any account. Otherwise the account's classification is cut back one
// level at a time until a configured group matches or nothing is left; an account missing from the
// plan gives false.
bool TmoxOContabilizacao::TemGrupoConfigurado(std::int64_t conta) const {
  if (FTipoCtb == tcPrevia || FTipoCtb == tcArquivo) return true;
  if (!FCurPlanoEspec || !FCurPlEspecCenCus) return false;
  std::string classif;
  if (FCurPlanoEspec->FindKey({Variant(conta)}))
    classif = FCurPlanoEspec->FieldByName("CLASSIFCONTA")->AsString();
  while (!Trim(classif).empty()) {
    if (FCurPlEspecCenCus->FindKey({Variant(classif)})) return true;
    classif = RetirarUltimoNivelClassificacao(classif);
  }
  return false;
}

int TmoxOContabilizacao::PegarCodigoEstabCTB() {
  int estab = FCodigoEstabCtb;
  if (!FCurTransfFuncSaidaContabil) return estab;
  TnClientDataSet& t = *FCurTransfFuncSaidaContabil;
  // Equal lower and upper bounds leave just this employee's rows in view. The range stays on the
  // cursor after the method returns.
  t.SetRange({FCodigoEmpresaContabiliza, FCodigoFuncContr}, {FCodigoEmpresaContabiliza, FCodigoFuncContr});
  if (!t.IsEmpty() && FCodigoTabCtb >= 1524 && FCodigoTabCtb <= 1528) {
    t.Last();  // the establishment held just before the latest transfer
    estab = t.FieldByName("CODIGOESTABOLD")->AsInteger();
  }
  return estab;
}

// Builds the entry from the object's current fields, so accounts, value and history must be in
// place before the call. The key decides whether AddOrUpdate joins it to an earlier entry, and
// lado decides which cost-centre sub-entries follow.
void TmoxOContabilizacao::Lancar(const std::string& chave, const std::string& complHist, TLado lado) {
  auto classif = [&](std::int64_t conta) {
    if (!FCurPlanoEspec || !FCurPlanoEspec->FindKey({Variant(conta)})) return std::string();
    return LimparStrToInteger(FCurPlanoEspec->FieldByName("CLASSIFCONTA")->AsString());
  };
  TContabilizaLctCtb e;
  // An entry of its own date never merges with one of the run's date.
  e.Chave = FDataLctoLiquido > 0 ? chave + "DP" + FormatDateTime("yyyymmdd", FDataLctoLiquido) : chave;
  e.DataLcto = FDataLctoLiquido;
  e.InscrFederal = FInscrFederal;
  e.CodigoEstab = PegarCodigoEstabCTB();
  e.ContaDebito = FContaDeb;
  e.ContaCredito = FContaCred;
  e.ValorLcto = FValorLcto;
  e.CodigoHist = FHistCtb;
  e.ComplHist = SemBarras(complHist);
  e.CodigoOutEmp = FCodigoOutEmp;
  // The location counts for the entry when the table was configured by location;
  // CodigoLocalCtbOrigem below keeps it in either case.
  e.CodigoLocalCtb = FTabCtbLocalCtb ? FCodigoLocalCtb : 0;
  e.NivelLctoConta = FTabCtbLocalCtb ? 1 : 0;
  e.CodigoLocalCtbOrigem = FCodigoLocalCtb;
  e.CodigoTabCtb = FCodigoTabCtb;
  e.ClassifOrgan = FClassifOrgan;
  e.CodigoEmpresa = FCodigoEmpresaContabiliza;
  e.CodigoFuncContr = FCodigoFuncContr;
  e.CodigoCentroCusto = FCodigoCentroCusto;
  e.ClassifContaDebito = classif(FContaDeb);
  e.ClassifContaCredito = classif(FContaCred);
  e.DescrLocalCtb = FDescrLocalCtb;
  e.CodigoEvento = FCodigoEvento;
  e.CodigoTerceiro = FCodigoTerc;
  e.OrigemLctContabil = static_cast<std::int16_t>(FOrigemLctContabil);
  e.TipoTabelaCtbDebito = FTipoTabelaCtbDebito;
  e.TipoTabelaCtbCredito = FTipoTabelaCtbCredito;
  e.TipoEventoDesc = FTipoEventoDesc;
  e.CodigoOutraEmpLcto = FCodigoOutEmpLcto;
  const int i = FCtb->AddOrUpdate(e);

  if (!FRateioGerencial || !(FCodigoCentroCusto > 0) || i < 0) return;
  // This is the stored entry, which may already hold earlier postings, not the local e.
  TContabilizaLctCtb& lc = FCtb->GetLctCtb(i);
  switch (lado) {
    case TLado::Ambos:
      // The debit goes in before the credit: with TipoLctoGer 3, FinalizarGrupo takes sub-entries
      // at odd positions as the other side.
      if (FContaDeb > 0 && FRateioGerencialDeb && TemGrupoConfigurado(FContaDeb))
        lc.AddOrUpdate(1, FClassifCentroCusto, FCodigoCentroCusto, FValorLcto, FRateioGerencial,
                       FRateioGerencialCred, FRateioGerencialDeb);
      if (FContaCred > 0 && FRateioGerencialCred && TemGrupoConfigurado(FContaCred))
        lc.AddOrUpdate(-1, FClassifCentroCusto, FCodigoCentroCusto, FValorLcto, FRateioGerencial,
                       FRateioGerencialCred, FRateioGerencialDeb);
      break;
    case TLado::Debito:
      // A one-sided entry needs just an account on its side. The per-side flags and the group test
      // are passed over, and FRateioGerencial stands in for both flags.
      if (FContaDeb > 0)
        lc.AddOrUpdate(1, FClassifCentroCusto, FCodigoCentroCusto, FValorLcto, FRateioGerencial,
                       FRateioGerencial, FRateioGerencial);
      break;
    case TLado::Credito:
      if (FContaCred > 0)
        lc.AddOrUpdate(-1, FClassifCentroCusto, FCodigoCentroCusto, FValorLcto, FRateioGerencial,
                       FRateioGerencial, FRateioGerencial);
      break;
  }
}

void TmoxOContabilizacao::Contabiliza() {
  if (!(RoundValor(FValorLcto, 5) > 0.0009)) return;
  InTabCtbFunc = InTabCtbOutraEmpPgto = InTabCtbTercPgto = InTabCtbCompensacao = false;
  // The table number must stay in characters 2 to 5, where TabelaDaChave reads it back for the
  // provision pairs.
  std::string k = "C" + N4(FCodigoTabCtb);
  std::string letra, separacao;
  switch (FTipo) {
    case 1:
      letra = "F";
      separacao = RetornaChaveFuncionario();
      break;
    case 2:
      letra = "O";
      separacao = RetornaChaveOutraEmpresa();
      break;
    case 3:
      letra = "T";
      separacao = RetornaChaveTerceiro();
      break;
    default:
      break;
  }
  const std::string ev = RetornaChaveEvento();
  const std::string fim = ev + separacao;

  if (FTipo >= 1 && FTipo <= 3) {
    if (FUtilRateio) {
      const bool localRateio = FCurFuncPerCalculo && !FCurFuncPerCalculo->IsEmpty() &&
                               FCurFuncPerCalculo->Fields(3)->AsInteger() == 2;
      if (!localRateio) {
        // No person, event or cost centre enters this part, so postings of one table can be summed
        // across people.
        k += "O0000";
      } else if (FAGruparRateioCentroCusto) {
        // Neither person nor cost centre enters the key here, yet Lancar can still split the entry
        // by cost centre through its sub-entries.
        k += "O" + N4(FCodigoOutEmp) + fim;
      } else if (FTipo == 1) {
        // Other company 7, employee 123 and cost centre 45 give "O0007F000123CC000045", followed
        // by fim.
        k += "O" + N4(FCodigoOutEmp) + "F" + N6(FCodigoFuncContr) + "CC" + N6(FCodigoCentroCusto) + fim;
      } else if (FTipo == 2) {
        k += "O" + N4(FCodigoOutEmpLcto) + "O" + N6(FCodigoOutEmpLcto) + "CC" + N6(FCodigoCentroCusto) + fim;
      } else {
        k += "O" + N4(FCodigoOutEmp) + "T" + N6(FCodigoTerc) + "CC" + N6(FCodigoCentroCusto) + fim;
      }
    } else if (!FAgruparLocalContabil) {
      k += letra + N6(FCodigoFuncContr) + fim;
    }
  }

  // The detail part of a key that keeps the employee, other company, third
  // party or compensation apart.
  auto detalhe = [&]() -> std::string {
    switch (FTipo) {
      case 1:
        return "F" + N6(FCodigoFuncContr) + fim;
      case 2:
        return "O" + N6(FCodigoOutEmpLcto) + fim;
      case 3:
        return "T" + N6(FCodigoTerc) + fim;
      default:
        return "O" + N6(FCodigoOutEmp) + RetornaChaveCompensacao();
    }
  };

  // Cleared before the look-ups, since its value after them decides whether the posting is given
  // up.
  FTabCtbSemContaDebCred = false;
  bool especifica = false;
  switch (FTipo) {
    case 1:
      // The member records which kind of specific table matched, while especifica carries the same
      // answer to the common code below. An FTipo outside 1 to 7 goes straight to the general
      // look-up.
      especifica = InTabCtbFunc = FindTabCtbFunc();
      break;
    case 2:
      especifica = InTabCtbOutraEmpPgto = FindTabCtbOutraEmpPgto();
      break;
    case 3:
      especifica = InTabCtbTercPgto = FindTabCtbPgtoTerc();
      break;
    case 4:
      especifica = InTabCtbCompensacao = FindTabCtbCompensacaoOrigem();
      break;
    case 5:
      especifica = InTabCtbCompensacao = FindTabCtbCompensacaoDestino();
      break;
    case 6:
      especifica = InTabCtbCompensacao = FindTabCtbCompensacaoCorrecao();
      break;
    case 7:
      especifica = InTabCtbCompensacao = FindTabCtbCompensacaNoMes();
      break;
    default:
      break;
  }
  if (especifica)
    k += "FL" + N4(FCodigoEstabCtb) + detalhe();
  else
    FindTabelaCtb();
  if (FTabCtbSemContaDebCred) return;

  const std::string comNome = FCompet + " - " + FNome;
  const bool semCompl = Trim(FComplHistTab).empty();
  if (especifica) {
    // The specific tables give no location nor table-side texts: none are
    // carried over from an earlier general look-up.
    FTabCtbLocalCtb = false;
    FTipoTabelaCtbDebito.clear();
    FTipoTabelaCtbCredito.clear();
    const std::string h = FTipoCtb == tcAuditoria ? comNome
                          : semCompl              ? comNome
                                                  : FComplHistTab + " - " + comNome;
    Lancar(k, h, TLado::Ambos);
    return;
  }

  std::string h;
  // Form 2 keeps people apart in the key, so the history can carry FNome; the other form gives
  // just FCompet, after the table's own text if there is one.
  if (FFormaCtb == 2) {
    k += detalhe();
    h = FTipoCtb == tcAuditoria ? comNome : semCompl ? comNome : FComplHistTab + " - " + comNome;
  } else {
    h = FTipoCtb == tcAuditoria ? FCompet : semCompl ? FCompet : FComplHistTab + " - " + FCompet;
  }

  // This company goes into the key alone; the entry's own CodigoEmpresa comes from
  // FCodigoEmpresaContabiliza.
  const int empresa = FCurPeriodoCalculo && !FCurPeriodoCalculo->IsEmpty() && !FCurPeriodoCalculo->Eof()
                          ? FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger()
                          : FCodigoEmpresaContabiliza;
  // Level 1 keys by location: location 12 and establishment 1 give "L0012FL0001", plus the company
  // for text file types 5 and 7. Other levels key by company: company 3 gives "E0003FL0001".
  auto nivel = [&](int n) {
    if (n == 1)
      return "L" + N4(FCodigoLocalCtb) + "FL" + N4(FCodigoEstabCtb) +
             (FTipoArqTexto == 5 || FTipoArqTexto == 7 ? "E" + N4(empresa) : std::string());
    return "E" + N4(empresa) + "FL" + N4(FCodigoEstabCtb);
  };
  const int dl = FNivelLcto[0], cl = FNivelLcto[1];
  // Both accounts stay in one entry, keyed at the debit's level for type 1 and the credit's for
  // type 2.
  if (FTipoLcto == 1 || FTipoLcto == 2) {
    Lancar(k + nivel(FTipoLcto == 1 ? dl : cl) + fim, h, TLado::Ambos);
  } else if (dl == cl) {
    if (EhLayoutVariavel() && FTipoCtb == tcAuditoria && FOrigemContabilazao == ocConsultaContabil) {
      // The extra leading letter shifts the table digits, so TabelaDaChave gives 0 and
      // FinalizarGrupo leaves these entries out of the provision pairs.
      k = "D" + k + nivel(dl) + fim;
      const std::int64_t cred = FContaCred;
      const std::string ladoCred = FTipoTabelaCtbCredito;
      // Lancar reads both accounts from the object, so the side not being posted is zeroed, with
      // its table-side text, and the credit is put back for the second call.
      FContaCred = 0;
      FTipoTabelaCtbCredito.clear();
      Lancar(k, h, TLado::Debito);
      k = "C" + k + nivel(cl) + fim;
      FTipoTabelaCtbCredito = ladoCred;
      FTipoTabelaCtbDebito.clear();
      FContaDeb = 0;
      FContaCred = cred;
      Lancar(k, h, TLado::Credito);
    } else {
      Lancar(k + nivel(cl) + fim, h, TLado::Ambos);
    }
  } else {
    // A debit-only and a credit-only entry; a side the look-up left without
    // an account gives no entry.
    const std::int64_t cred = FContaCred;
    // The two levels need different keys, hence two entries. TLado::Ambos works for both, because
    // Lancar skips the side whose account is 0. FContaDeb is left at 0 on return.
    FContaCred = 0;
    if (FContaDeb != 0) Lancar(k + nivel(dl) + fim, h, TLado::Ambos);
    FContaDeb = 0;
    FContaCred = cred;
    if (FContaCred != 0) Lancar(k + nivel(cl) + fim, h, TLado::Ambos);
  }
}
