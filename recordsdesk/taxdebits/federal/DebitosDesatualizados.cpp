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

// What the changed sources of one company touched.
struct TAlvo {
  std::set<int> Contratos;
  std::set<TDateTime> Competencias;  // DCTFWeb and FGTS Digital debits
  std::set<TDateTime> Pagamentos;    // IRRF debits, by the month paid
};

TDateTime Mes(TDateTime d) { return DateOf(StartOfTheMonth(d)); }

// The month a source's results were paid in, when it still has a date.
void MesesDePagamento(const TnFonteAlterada& f, std::set<TDateTime>& meses) {
  std::unique_ptr<TnClientDataSet> q;
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      q = ExecutarSQL(
          "SELECT DATAPGTO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "DATAINICIAL = :I "
          "AND DATAINICIALFERIAS = :D AND SEQRECIBOFERIAS = :S",
          VarArrayOf({f.Empresa, f.Contrato, Variant::FromDate(DateOf(f.DataInicialPerAquis)),
                      Variant::FromDate(DateOf(f.DataInicialFerias)), f.SeqRecibo > 0 ? f.SeqRecibo : 1}));
      break;
    case TnTipoFonte::Rescisao:
      q = ExecutarSQL(
          "SELECT DATAPGTORESC FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
          "COMPLEMENTAR = :C",
          VarArrayOf({f.Empresa, f.Contrato, f.Complementar}));
      break;
    case TnTipoFonte::Periodo:
      break;
  }
  if (q)
    for (q->First(); !q->Eof(); q->Next())
      if (!q->Fields(0)->IsNull()) meses.insert(Mes(q->Fields(0)->AsDateTime()));
  if (f.Periodo > 0) {
    auto p =
        ExecutarSQL("SELECT DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                    VarArrayOf({f.Empresa, f.Periodo}));
    if (!p->IsEmpty() && !p->Fields(0)->IsNull()) meses.insert(Mes(p->Fields(0)->AsDateTime()));
  }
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

TDebitos Ler(const std::string& tabela, const std::string& origem, int empresa, TDateTime mes) {
  TDebitos r;
  TParams p;
  p.Add("E", ftInteger).SetAsInteger(empresa);
  p.Add("I", ftDate).SetAsDateTime(mes);
  p.Add("F", ftDate).SetAsDateTime(DateOf(EndOfTheMonth(mes)));
  p.Add("O", ftString).SetAsString(origem);
  const bool federal = tabela == "DEBITOFEDERAL";
  auto q = ExecutarSQL(
      "SELECT CODIGOIMPOSTO, " + std::string(federal ? "FORMAPAGAMENTO" : "1") + ", VALORDEBITO FROM " +
          tabela + " WHERE CODIGOEMPRESA = :E AND DATALCTOCTR BETWEEN :I AND :F AND CHAVEORIGEM LIKE :O",
      p);
  for (q->First(); !q->Eof(); q->Next()) {
    r.Codigos.insert(q->Fields(0)->AsInteger());
    ++r.Quantidade;
    r.Total += q->Fields(2)->AsFloat();
    (q->Fields(1)->AsInteger() == 4 ? r.Anual : r.Mensal) = true;
  }
  return r;
}

void NomearDebitos(const std::vector<TnFonteAlterada>& fontes, TnAviso& aviso) {
  std::map<int, TAlvo> alvos;
  for (const TnFonteAlterada& f : fontes) {
    if (f.Empresa <= 0) continue;
    TAlvo& a = alvos[f.Empresa];
    a.Contratos.insert(f.Contrato);
    if (f.Competencias.empty() && f.Competencia > 0) a.Competencias.insert(Mes(f.Competencia));
    for (TDateTime c : f.Competencias) a.Competencias.insert(Mes(c));
    MesesDePagamento(f, a.Pagamentos);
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
    auto d = ExecutarSQL(
        "SELECT DISTINCT D.DATALCTOCTR FROM IRRFFOLHADEBITO L JOIN DEBITOFEDERAL D ON D.CODIGOEMPRESA = "
        "L.CODIGOEMPRESA AND D.CHAVEDEBITOFED = L.CHAVEDEBITOFED WHERE L.CODIGOEMPRESA = :E AND "
        "L.CODIGOFUNCCONTR = :F",
        VarArrayOf({f.Empresa, f.Contrato}));
    for (d->First(); !d->Eof(); d->Next()) {
      const TDateTime mes = Mes(d->Fields(0)->AsDateTime());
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
  for (const auto& [empresa, a] : alvos) {
    const std::string doContrato =
        (a.Contratos.size() == 1 ? " (contrato " : " (contratos ") + Lista(a.Contratos) + ")";
    for (TDateTime mes : a.Competencias) {
      const std::string m = FormatDateTime("mm/yyyy", mes);
      const TDebitos dctf = Ler("DEBITOFEDERAL", "MOX-DCTFWEB", empresa, mes);
      if (dctf.Quantidade > 0) {
        std::string ind = dctf.Mensal && dctf.Anual ? "1 e 2" : dctf.Anual ? "2" : "1";
        nomear(empresa, m + ": os débitos da DCTFWeb (" + Lista(dctf.Codigos) + "; " +
                            std::to_string(dctf.Quantidade) + " débito(s), " + Valor(dctf.Total) +
                            ") foram gerados de resultados que este cálculo alterou" + doContrato +
                            ": rode de novo a apuração dos impostos e contribuições de " + m +
                            " (TnDPGerarImpostoFederal pCompet=" + m + " pIndApuracao=" + ind +
                            ") e, se a DCTFWeb da competência já foi transmitida, retifique-a.");
      }
      const TDebitos fgts = Ler("DEBITOFGTS", "MOX-FGTS", empresa, mes);
      if (fgts.Quantidade > 0)
        nomear(empresa, m + ": os débitos do FGTS Digital (" + Valor(fgts.Total) +
                            ") foram gerados de resultados que este cálculo alterou" + doContrato +
                            ": rode de novo a apuração de " + m + " (TnDPGerarImpostoFederal pCompet=" + m +
                            ") e emita de novo a guia do FGTS Digital da competência.");
    }
    for (TDateTime mes : a.Pagamentos) {
      const std::string m = FormatDateTime("mm/yyyy", mes);
      const TDebitos irrf = Ler("DEBITOFEDERAL", "MOX-IRRF%", empresa, mes);
      if (irrf.Quantidade > 0)
        nomear(empresa, m + ": os débitos do IRRF (" + Lista(irrf.Codigos) + "; " + Valor(irrf.Total) +
                            ") dos pagamentos do mês foram gerados de "
                            "resultados que este cálculo alterou" +
                            doContrato + ": rode de novo a apuração dos impostos e contribuições de " + m +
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
