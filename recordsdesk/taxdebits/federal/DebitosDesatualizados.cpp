// The debits handed out from results a calculation has since changed or
// taken away — the DCTFWeb's (from the employer charges), FGTS Digital's and
// the payroll IRRF's — named after each calculation with the road to mend
// them. Nothing of them is deleted: a debit may have been declared already.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"

using namespace pl;

namespace {

// The 13th salary's period (kind 21): its charges go to the annual
// apuração, every other period's to the month's.
constexpr int kTipoDecimoTerceiro = 21;

// A payroll whose charges hold rows of the annual apuração (December's
// revision of the 13th: its INSS, its average's difference), or held them
// before the run took the revision away: the 13th's debits are made of it
// too.
bool TemEncargosAnuais(const TnFonteAlterada& f) {
  return !ExecutarSQL("SELECT 1 FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
                      "CODIGOFUNCCONTR = :F AND INDAPURACAO = 2",
                      VarArrayOf({f.Empresa, f.Periodo, f.Contrato}))
              ->Eof();
}

// What the changed sources of one company touched in a competence: the
// DCTFWeb debits of the month's apuração and of the annual one, and the
// FGTS Digital debits of some periods or of the whole competence.
struct TCompetencia {
  bool Mensal = false, Anual = false;
  bool TodoFGTS = false;
  std::set<int> PeriodosFGTS;
};

// What the changed sources of one company touched: the contracts whose
// results or charges changed, and those whose withholdings did.
struct TAlvo {
  std::set<int> Contratos, ContratosIRRF;
  std::map<TDateTime, TCompetencia> Competencias;  // DCTFWeb and FGTS Digital debits
  std::set<TDateTime> Pagamentos;                  // IRRF debits, by the month paid
};

// The periods a FGTS Digital debit was made of ("2;4").
std::set<int> PeriodosDoDebito(const std::string& lista) {
  std::set<int> r;
  int n = 0;
  bool tem = false;
  for (char ch : lista + ";") {
    if (ch >= '0' && ch <= '9') {
      n = n * 10 + (ch - '0');
      tem = true;
    } else if (tem) {
      r.insert(n);
      n = 0;
      tem = false;
    }
  }
  return r;
}

TDateTime Mes(TDateTime d) { return DateOf(StartOfTheMonth(d)); }

// The months the source's withholdings recorded now are paid in.
void MesesDePagamento(const TnFonteAlterada& f, std::set<TDateTime>& meses) {
  if (f.Removida) return;
  std::unique_ptr<TnClientDataSet> q;
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      q = ExecutarSQL(
          "SELECT DISTINCT DATAPGTO FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "DATAINICIAL = :I AND DATAINICIALFERIAS = :D AND COALESCE(SEQRECIBOFERIAS, 1) = :S",
          VarArrayOf({f.Empresa, f.Contrato, Variant::FromDate(DateOf(f.DataInicialPerAquis)),
                      Variant::FromDate(DateOf(f.DataInicialFerias)), f.SeqRecibo > 0 ? f.SeqRecibo : 1}));
      break;
    case TnTipoFonte::Rescisao:
      q = ExecutarSQL(
          "SELECT DISTINCT DATAPGTO FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "ORIGEMIRRF IN (8, 9) AND COALESCE(COMPLEMENTAR, 0) = :C",
          VarArrayOf({f.Empresa, f.Contrato, f.Complementar}));
      break;
    case TnTipoFonte::Periodo:
      if (f.Periodo <= 0) return;
      q = ExecutarSQL(
          "SELECT DISTINCT DATAPGTO FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "CODIGOPERCALCULO = :P",
          VarArrayOf({f.Empresa, f.Contrato, f.Periodo}));
      break;
  }
  for (q->First(); !q->Eof(); q->Next())
    if (!q->Fields(0)->IsNull()) meses.insert(Mes(q->Fields(0)->AsDateTime()));
}

std::string Lista(const std::set<int>& v) {
  std::string r;
  std::size_t i = 0;
  for (int x : v) {
    r += (i == 0 ? "" : i + 1 == v.size() ? " e " : ", ") + std::to_string(x);
    ++i;
  }
  return r;
}

std::string Valor(double v) { return "R$ " + FormatFloat("###,###,##0.00", v); }

// The company's open or declared debits of one origin in a month: codes, how
// many and their sum (count 0: none).
struct TDebitos {
  std::set<int> Codigos;
  int Quantidade = 0;
  double Total = 0;
  bool Anual = false, Mensal = false;
};

// The debits of one origin in a month that `toma` takes, given the
// debit's payment form (4: the annual apuração's) and the periods it was
// made of.
template <class F>
TDebitos Ler(const std::string& tabela, const std::string& origem, int empresa, TDateTime mes, F&& toma) {
  TDebitos r;
  TParams p;
  p.Add("E", ftInteger).SetAsInteger(empresa);
  p.Add("I", ftDate).SetAsDateTime(mes);
  p.Add("F", ftDate).SetAsDateTime(DateOf(EndOfTheMonth(mes)));
  p.Add("O", ftString).SetAsString(origem);
  const bool federal = tabela == "DEBITOFEDERAL";
  auto q = ExecutarSQL(
      "SELECT CODIGOIMPOSTO, " + std::string(federal ? "FORMAPAGAMENTO" : "1") + ", VALORDEBITO, " +
          std::string(federal ? "CAST(NULL AS VARCHAR(1))" : "PERIODOCALCULO") + " FROM " + tabela +
          " WHERE CODIGOEMPRESA = :E AND DATALCTOCTR BETWEEN :I AND :F AND CHAVEORIGEM LIKE :O",
      p);
  for (q->First(); !q->Eof(); q->Next()) {
    const bool anual = q->Fields(1)->AsInteger() == 4;
    if (!toma(anual, q->Fields(3)->AsString())) continue;
    r.Codigos.insert(q->Fields(0)->AsInteger());
    ++r.Quantidade;
    r.Total += q->Fields(2)->AsFloat();
    (anual ? r.Anual : r.Mensal) = true;
  }
  return r;
}

void NomearDebitos(const std::vector<TnFonteAlterada>& fontes, TnAviso& aviso) {
  std::map<int, TAlvo> alvos;
  for (const TnFonteAlterada& f : fontes) {
    if (f.Empresa <= 0) continue;
    // Calculated again with nothing of its debits changed: they stand.
    if (f.EncargosIguais && f.IRRFIgual) continue;
    TAlvo& a = alvos[f.Empresa];
    if (!f.EncargosIguais) a.Contratos.insert(f.Contrato);
    std::set<TDateTime> meses;
    if (f.Competencias.empty() && f.Competencia > 0) meses.insert(Mes(f.Competencia));
    for (TDateTime c : f.Competencias) meses.insert(Mes(c));
    // A period's results are in the debits of its own apuração (the 13th's
    // the annual one) and in the FGTS Digital debits made of that period; a
    // receipt's or a termination's in the month's payroll's, whatever its
    // period.
    const bool periodo = f.Tipo == TnTipoFonte::Periodo && f.Periodo > 0;
    if (f.EncargosIguais) meses.clear();
    const bool anual = periodo && f.TipoCalc != kTipoDecimoTerceiro && !meses.empty() &&
                       (f.EncargosAnuaisAntes || (!f.Removida && TemEncargosAnuais(f)));
    for (TDateTime m : meses) {
      TCompetencia& c = a.Competencias[m];
      (f.TipoCalc == kTipoDecimoTerceiro ? c.Anual : c.Mensal) = true;
      if (anual) c.Anual = true;
      if (periodo)
        c.PeriodosFGTS.insert(f.Periodo);
      else
        c.TodoFGTS = true;
    }
    if (f.IRRFIgual) continue;
    a.ContratosIRRF.insert(f.Contrato);
    MesesDePagamento(f, a.Pagamentos);
    // The calculation read the days the source's withholdings were paid on
    // before it changed them: those months' IRRF debits were made of them.
    if (f.PagamentosLidos) {
      for (TDateTime d : f.PagamentosAntes) a.Pagamentos.insert(Mes(d));
      continue;
    }
    // The IRRF debits the contract's withholdings were summed into, in the
    // months the source's results could be paid in: from the month before
    // its first competence (a vacation paid before it starts) to the month
    // after its last (a payroll paid the next month). The withholdings of
    // other months (the 13th's, a later payroll's) are not this source's.
    std::set<TDateTime> competencias(f.Competencias.begin(), f.Competencias.end());
    if (competencias.empty() && f.Competencia > 0) competencias.insert(f.Competencia);
    if (competencias.empty()) continue;
    const TDateTime de = Mes(IncMonth(Mes(*competencias.begin()), -1));
    const TDateTime ate = Mes(IncMonth(Mes(*competencias.rbegin()), 1));
    // A period's withholdings: the links to its own rows, or to rows no
    // longer recorded (the run replaced them); a withholding still recorded
    // of another period, of a receipt or of a termination is another
    // source's.
    auto d = ExecutarSQL(
        "SELECT DISTINCT D.DATALCTOCTR, CASE WHEN I.SEQ IS NULL THEN 1 WHEN I.CODIGOPERCALCULO = :P THEN 1 "
        "ELSE 0 END FROM IRRFFOLHADEBITO L JOIN DEBITOFEDERAL D ON D.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
        "D.CHAVEDEBITOFED = L.CHAVEDEBITOFED LEFT JOIN IRRFFOLHA I ON I.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
        "I.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR AND I.SEQ = L.SEQ AND I.ORIGEMIRRF = L.ORIGEMIRRF "
        "WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :F",
        VarArrayOf({f.Periodo, f.Empresa, f.Contrato}));
    for (d->First(); !d->Eof(); d->Next()) {
      const TDateTime mes = Mes(d->Fields(0)->AsDateTime());
      if (periodo && d->Fields(1)->AsInteger() == 0) continue;
      if (mes >= de && mes <= ate) a.Pagamentos.insert(mes);
    }
  }
  bool titulo = false;
  auto nomear = [&](int empresa, const std::string& texto) {
    if (!titulo)
      aviso.AddTituloMensagem("Débitos gerados de resultados que este cálculo alterou", ntMsgAviso);
    titulo = true;
    aviso.AddAviso(texto, empresa);
  };
  auto deQuem = [](const std::set<int>& contratos) {
    return (contratos.size() == 1 ? " (contrato " : " (contratos ") + Lista(contratos) + ")";
  };
  for (const auto& [empresa, a] : alvos) {
    const std::string doContrato = deQuem(a.Contratos);
    for (const auto& [mes, c] : a.Competencias) {
      const std::string m = FormatDateTime("mm/yyyy", mes);
      const TDebitos dctf = Ler("DEBITOFEDERAL", "MOX-DCTFWEB", empresa, mes,
                                [&c](bool anual, const std::string&) { return anual ? c.Anual : c.Mensal; });
      if (dctf.Quantidade > 0) {
        std::string ind = dctf.Mensal && dctf.Anual ? "1 e 2" : dctf.Anual ? "2" : "1";
        nomear(empresa, m + ": os débitos da DCTFWeb (" + Lista(dctf.Codigos) + "; " +
                            std::to_string(dctf.Quantidade) + " débito(s), " + Valor(dctf.Total) +
                            ") foram gerados de resultados que este cálculo alterou" + doContrato +
                            ": rode de novo a apuração dos impostos e contribuições de " + m +
                            " (TnDPGerarImpostoFederal pCompet=" + m + " pIndApuracao=" + ind +
                            ") e, se a DCTFWeb da competência já foi transmitida, retifique-a.");
      }
      const TDebitos fgts =
          Ler("DEBITOFGTS", "MOX-FGTS", empresa, mes, [&c](bool, const std::string& periodos) {
            if (c.TodoFGTS) return true;
            for (int p : PeriodosDoDebito(periodos))
              if (c.PeriodosFGTS.count(p)) return true;
            return false;
          });
      if (fgts.Quantidade > 0)
        nomear(empresa, m + ": os débitos do FGTS Digital (" + Valor(fgts.Total) +
                            ") foram gerados de resultados que este cálculo alterou" + doContrato +
                            ": rode de novo a apuração de " + m + " (TnDPGerarImpostoFederal pCompet=" + m +
                            ") e emita de novo a guia do FGTS Digital da competência.");
    }
    for (TDateTime mes : a.Pagamentos) {
      const std::string m = FormatDateTime("mm/yyyy", mes);
      const TDebitos irrf =
          Ler("DEBITOFEDERAL", "MOX-IRRF%", empresa, mes, [](bool, const std::string&) { return true; });
      if (irrf.Quantidade > 0)
        nomear(empresa, m + ": os débitos do IRRF (" + Lista(irrf.Codigos) + "; " + Valor(irrf.Total) +
                            ") dos pagamentos do mês foram gerados de "
                            "resultados que este cálculo alterou" +
                            deQuem(a.ContratosIRRF) +
                            ": rode de novo a apuração dos impostos e contribuições de " + m +
                            " (TnDPGerarImpostoFederal pCompet=" + m +
                            ") e, se a DCTFWeb do mês já foi transmitida, retifique-a.");
    }
  }
}

// Registered while the module is loaded.
struct TRegistroNomeador {
  TRegistroNomeador() { RegistrarNomeadorArtefatos("os débitos federais e do FGTS Digital", &NomearDebitos); }
  ~TRegistroNomeador() { RemoverNomeadorArtefatos("os débitos federais e do FGTS Digital"); }
};
const TRegistroNomeador kRegistro;

}  // namespace
