/*
 * Turns one S-1210 event into a payment record: CarregarNos keeps the nodes, PreencherRegistro
 * fills the event data and the payments, and LerComplemento flattens an income-tax complement into
 * the record's lists. The nested groups of a complement become flat rows, so each row repeats the
 * event's identification and the keys of the groups above it. The nodes must be loaded before the
 * record is filled, and the identification must be in the record before a complement is read. The
 * finished record moves to the shared payment list; creators are registered per layout code.
 */
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1210.h"

#include <memory>
#include <utility>

#include "platform/core/StrUtils.h"

namespace staffdesk {

using P = TnMoxImportacaoESocialPagamentos;
using L = TnMoxLeitoreSocialPadrao;

// `versao` goes to the base, while `codigo` is kept here because it is the value stamped in the
// record.
TnMoxeSocialEventoS1210Leitor::TnMoxeSocialEventoS1210Leitor(int codigo, int complemento, pl::TnAviso* avisos,
                                                             const std::string& nomeArquivo, int sequencia,
                                                             pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS1210),
      codigo_(codigo),
      complemento_(complemento) {}

// PreencherRegistro reads only from these nodes, so they have to be set first for each event.
void TnMoxeSocialEventoS1210Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FEvtPgtos = evento;
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeEmpregador = evento.ChildNode("ideEmpregador");
  FIdeBenef = evento.ChildNode("ideBenef");
}

namespace {

int Int(const pl::TnXMLNode& no, const char* tag) { return static_cast<int>(L::Inteiro(no, tag)); }

pl::Variant DataXML(const std::string& texto) { return pl::Variant::FromDate(L::ParseDate(texto)); }

// Starts a row of type T with the shared identification. T must derive from TCabecalho: only that
// base part is assigned, and the row's own fields are left for the caller to fill.
template <class T>
T Cabecalho(const P::TCabecalho& h) {
  T t;
  static_cast<P::TCabecalho&>(t) = h;
  return t;
}

// codSusp is a text in the layouts; a text that is no number gives 0.
long long CodSusp(const pl::TnXMLNode& no) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(no.Value("codSusp")), v) ? v : 0;
}

}  // namespace

void TnMoxeSocialEventoS1210Leitor::PreencherRegistro() {
  auto r = std::make_unique<P>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // The layout comes from the reader's own code, not from the version handed to the constructor:
  // the S-1.2 reader stamps 11.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(codigo_);
  r->IDEvento = FEvtPgtos.Attribute("Id");
  r->CPFTrab = FIdeBenef.Value("cpfBenef");
  r->NrInsc = FIdeEmpregador.Value("nrInsc");
  r->IndRetif = Int(FIdeEvento, "indRetif");
  r->NrRecibo = FNrRecibo;
  r->PerApur = ValorOpcional(FIdeEvento, "perApur");
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();

  // One entry per infoPgto, in file order; an event without payments still gives a record, with an
  // empty list.
  for (const pl::TnXMLNode& pg : FIdeBenef.ChildNodes("infoPgto")) {
    P::TInfoPgto p;
    p.DtPagto = DataXML(pg.Value("dtPgto"));
    p.TpPgto = static_cast<int>(InteiroOpcional(pg, "tpPgto"));
    p.PerRef = ValorOpcional(pg, "perRef");
    p.VrLiq = ParseCurrency(pg.Value("vrLiq"));
    p.IdeDmDev = pg.Value("ideDmDev");
    r->ListaInfoPagto.push_back(std::move(p));
  }
  // Mode 1 reads a single infoIRComplem and mode 2 walks through all of them; with mode 0 the
  // complement lists stay empty even if the event has the group.
  if (complemento_ == 1) {
    const pl::TnXMLNode c = FIdeBenef.ChildNode("infoIRComplem");
    if (!c.IsNull()) LerComplemento(*r, c);
  } else if (complemento_ == 2) {
    for (const pl::TnXMLNode& c : FIdeBenef.ChildNodes("infoIRComplem")) LerComplemento(*r, c);
  }
  // Filing comes last because the move gives the record away: LerComplemento still needs *r, and
  // nothing may use r after this line.
  nMoxSingletonListaPagamentos().Add(FNomeArquivo, std::move(r), FAvisos);
}

void TnMoxeSocialEventoS1210Leitor::LerComplemento(P& r, const pl::TnXMLNode& c) {
  // The identification is copied from the record, not read from the XML again, so
  // PreencherRegistro must have set these fields before the call. Every row built below starts as
  // a copy of h.
  P::TCabecalho h;
  h.CodigoEmpresa = r.CodigoEmpresa;
  h.IdEvento = r.IDEvento;
  h.CPFTrab = r.CPFTrab;
  h.NrInsc = r.NrInsc;
  h.PerApur = r.PerApur;
  // The date is converted only when there is text; without dtLaudo the rows keep the header's
  // initial value.
  const std::string laudo = c.Value("dtLaudo");
  if (!laudo.empty()) h.DtLaudo = DataXML(laudo);

  if (complemento_ == 2) {
    const pl::TnXMLNode perAnt = c.ChildNode("perAnt");
    // An adjustment is kept only when both the adjusted period and the original receipt have text;
    // one without the other adds no row.
    const std::string ajuste = perAnt.Value("perRefAjuste"), original = perAnt.Value("nrRec1210Orig");
    if (!pl::Trim(ajuste).empty() && !pl::Trim(original).empty())
      r.ListaPagamentosPerAnt.push_back({r.CodigoEmpresa, r.PerApur, r.CPFTrab, r.IDEvento, ajuste, original});
  }
  for (const pl::TnXMLNode& d : c.ChildNodes("infoDep")) {
    auto dep = Cabecalho<P::TPagamentosDep>(h);
    dep.CpfDep = d.Value("cpfDep");
    dep.DtNascto = DataXML(d.Value("dtNascto"));
    dep.Nome = d.Value("nome");
    dep.DepIrrf = d.Value("depIRRF");
    dep.TpDep = d.Value("tpDep");
    dep.DescrDep = d.Value("descrDep");
    r.ListaPagamentosDep.push_back(std::move(dep));
  }
  // infoIRCR itself gives no row: its tpCR is copied into the rows of the groups below it, which
  // is how they stay tied to their revenue code.
  for (const pl::TnXMLNode& cr : c.ChildNodes("infoIRCR")) {
    const std::string tpCR = cr.Value("tpCR");
    for (const pl::TnXMLNode& d : cr.ChildNodes("dedDepen")) {
      auto x = Cabecalho<P::TPagamentosCr>(h);
      x.TpCr = tpCR;
      x.TpRend = Int(d, "tpRend");
      x.CpfDep = d.Value("cpfDep");
      x.VlrDedDep = Valor(d, "vlrDedDep");
      r.ListaPagamentosCr.push_back(std::move(x));
    }
    for (const pl::TnXMLNode& d : cr.ChildNodes("penAlim")) {
      auto x = Cabecalho<P::TPenalim>(h);
      x.TpCr = tpCR;
      x.TpRend = Int(d, "tpRend");
      x.CpfDep = d.Value("cpfDep");
      // The alimony amount goes into VlrDedDep, the field name that the dependant deduction rows
      // also use; the list a row is in tells the two apart.
      x.VlrDedDep = Valor(d, "vlrDedPenAlim");
      r.ListaPenalim.push_back(std::move(x));
    }
    for (const pl::TnXMLNode& d : cr.ChildNodes("previdCompl")) {
      auto x = Cabecalho<P::TPrevidCompl>(h);
      x.TpCr = tpCR;
      x.TpPrev = Int(d, "tpPrev");
      x.CpnjEntidPc = d.Value("cnpjEntidPC");
      x.VlrDedPc = Valor(d, "vlrDedPC");
      x.VlrPatrocFunp = Valor(d, "vlrPatrocFunp");
      // The 13th-salary amounts are read only in mode 2; the S-1.2 reader leaves both fields at
      // their initial values.
      if (complemento_ == 2) {
        x.VlrDedPC13 = Valor(d, "vlrDedPC13");
        x.VlrPatrocFunp13 = Valor(d, "vlrPatrocFunp13");
      }
      r.ListaPrevidCompl.push_back(std::move(x));
    }
    for (const pl::TnXMLNode& pr : cr.ChildNodes("infoProcRet")) {
      auto x = Cabecalho<P::TProcRet>(h);
      x.TpCr = tpCR;
      x.TpProcRet = Int(pr, "tpProcRet");
      x.NrProcRet = pr.Value("nrProcRet");
      x.CodSusp = CodSusp(pr);
      // The process keys are copied out before x is moved into its list, since a moved-from text
      // can't be relied on and the value rows below still need them.
      const int tpProcRet = x.TpProcRet;
      const std::string nrProcRet = x.NrProcRet;
      r.ListaProcRet.push_back(std::move(x));
      for (const pl::TnXMLNode& val : pr.ChildNodes("infoValores")) {
        auto v = Cabecalho<P::TValores>(h);
        v.Tpcr = tpCR;
        v.TpProcRet = tpProcRet;
        v.NrProcRet = nrProcRet;
        v.IndApuracao = Int(val, "indApuracao");
        v.VlrNRetido = Valor(val, "vlrNRetido");
        v.VlrDepJud = Valor(val, "vlrDepJud");
        v.VlrCmpAnoCal = Valor(val, "vlrCmpAnoCal");
        v.VlrCmpAnoAnt = Valor(val, "vlrCmpAnoAnt");
        v.VlrRendSusp = Valor(val, "vlrRendSusp");
        // Taken before the move for the same reason: the suspended deductions below carry it as
        // part of their key.
        const int indApuracao = v.IndApuracao;
        r.ListaValores.push_back(std::move(v));
        for (const pl::TnXMLNode& ds : val.ChildNodes("dedSusp")) {
          // There is one row per benefPen, and each repeats the amounts of its dedSusp. A
          // deduction of 100.00 with two beneficiaries of 60.00 and 40.00 gives two rows, both
          // with VlrDedSusp 100.00, so summing that column counts it twice; VlrDepenSusp holds the
          // separate shares.
          for (const pl::TnXMLNode& bp : ds.ChildNodes("benefPen")) {
            auto s = Cabecalho<P::TPagamentosDedSusp>(h);
            s.TpCr = tpCR;
            s.TpProcRet = tpProcRet;
            s.NrProcRet = nrProcRet;
            s.IndApuracao = indApuracao;
            s.IndTpDeducao = Int(ds, "indTpDeducao");
            s.VlrDedSusp = Valor(ds, "vlrDedSusp");
            s.CnpjEntiDpc = ds.Value("cnpjEntidPC");
            s.VlrPatrocFunp = Valor(ds, "vlrPatrocFunp");
            s.CpfDep = bp.Value("cpfDep");
            s.VlrDepenSusp = Valor(bp, "vlrDepenSusp");
            r.ListaPagamentosDedSusp.push_back(std::move(s));
          }
        }
      }
    }
  }
  for (const pl::TnXMLNode& ps : c.ChildNodes("planSaude")) {
    // The plan's operator and the holder's amount are repeated on the row of each dependant, so
    // VlrSaudeTit is not a share to be added up.
    for (const pl::TnXMLNode& dep : ps.ChildNodes("infoDepSau")) {
      auto x = Cabecalho<P::TPlanSaude>(h);
      x.CnpjOper = ps.Value("cnpjOper");
      x.Regans = ps.Value("regANS");
      x.VlrSaudeTit = Valor(ps, "vlrSaudeTit");
      x.CpfDep = dep.Value("cpfDep");
      x.VlrSaudeDep = Valor(dep, "vlrSaudeDep");
      r.ListaPlanSaude.push_back(std::move(x));
    }
  }
  for (const pl::TnXMLNode& rm : c.ChildNodes("infoReembMed")) {
    // The record keeps this indicator as text, so the number read is turned back into digits.
    const std::string org = std::to_string(Int(rm, "indOrgReemb"));
    for (const pl::TnXMLNode& rd : rm.ChildNodes("infoReembDep")) {
      for ([[maybe_unused]] const pl::TnXMLNode& det : rd.ChildNodes("detReembDep")) {
        auto x = Cabecalho<P::TReembMed>(h);
        x.IndorGreEmb = org;
        x.CnpjOper = rm.Value("cnpjOper");
        x.Regans = rm.Value("regANS");
        x.CpfBenef = rd.Value("cpfBenef");
        r.ListaReemMed.push_back(std::move(x));
      }
    }
    // The holder's own reimbursements go to a separate list, with the provider's inscription and
    // both amounts.
    for (const pl::TnXMLNode& det : rm.ChildNodes("detReembTit")) {
      auto x = Cabecalho<P::TDetReembTit>(h);
      x.TpInsc = Int(det, "tpInsc");
      x.NrInscPrest = det.Value("nrInsc");
      x.VlReemb = Valor(det, "vlrReemb");
      x.VlrReembAnt = Valor(det, "vlrReembAnt");
      r.ListaDetReembTit.push_back(std::move(x));
    }
  }
}

namespace {

// Makes the creator the registry calls to build a reader; T needs a constructor with exactly these
// five arguments.
template <class T>
TnCriadorLeitoreSocial Criador() {
  return [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) {
    return std::make_unique<T>(a, n, s, v, r);
  };
}

// Initialising this constant runs the registration when the program starts; the comma expression
// only gives the void call a value to store.
[[maybe_unused]] const bool kRegistrados = (RegistrarLeitoresS1210(), true);

}  // namespace

void RegistrarLeitoresS1210() {
  using E = pl::TneSocialEvento;
  // The code here must match the one the class passes to its base in the header, or a file would
  // be read by one layout and stamped with another.
  RegistrarLeitoreSocial(E::neS1210, 7, Criador<TnMoxeSocialEventoS1210_01_00_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1210, 9, Criador<TnMoxeSocialEventoS1210_01_01_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1210, 11, Criador<TnMoxeSocialEventoS1210_01_02_00>());
  RegistrarLeitoreSocial(E::neS1210, 12, Criador<TnMoxeSocialEventoS1210_01_03_00>());
}

}  // namespace staffdesk
