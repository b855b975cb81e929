/*
 * Turns the XML of one S-1200 event into a remuneration record with its group lists and hands that
 * record to the list from which it is persisted. A single reader serves several layout versions: a
 * constant row of switches per version decides which tags are looked up, and fields that are
 * switched off keep their struct defaults. CarregarNos has to run first, because PreencherRegistro
 * works on the nodes it stores. PreencherRegistro then fills the header and worker-level groups,
 * walks each dmDev statement, and delegates the nested current and previous periods to two helpers
 * that append to the same record. Creators are registered per version code during static
 * initialisation.
 */
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1200.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace staffdesk {

using R = TnMoxImportacaoESocialRemuneracao;
using L = TnMoxLeitoreSocialPadrao;

//                                                            código guia  svTpInsc     porDia hrs   RRA    IR     vrUnit desc   saúde  acordoNT
const TnLeiauteS1200 TnMoxeSocialEventoS1200_01_00_00_Simplificado::kLeiaute{7, true, "tpInsc", true, false, false, true, false, false, false, false};
const TnLeiauteS1200 TnMoxeSocialEventoS1200_01_01_00_Simplificado::kLeiaute{9, true, "tpInsc", true, false, true, true, false, false, false, false};
const TnLeiauteS1200 TnMoxeSocialEventoS1200_01_02_00::kLeiaute{11, true, "tpInsc", true, false, false, true, false, false, false, false};
// Layout 12 alone turns on hrsTrab and descFolha, so ListaDescFolha stays empty for files read
// under the other rows.
const TnLeiauteS1200 TnMoxeSocialEventoS1200_01_03_00::kLeiaute{12, true, "tpInsc", true, true, false, true, false, true, false, false};
// The values are positional and most are plain bools, so two swapped switches still compile; check
// them against the column heading when adding a row. This row differs most: it alone reads vrUnit,
// infoSaudeColet and the two extra agreement fields, and it alone leaves out indGuia and
// indApurIR.
const TnLeiauteS1200 TnMoxeSocialEventoS1200_02_05_00_NT::kLeiaute{5, false, "tpInscAnt", false, false, false, false, true, false, true, true};

// The version passed in goes only to the base reader; the choices made here depend on the layout
// row.
TnMoxeSocialEventoS1200Leitor::TnMoxeSocialEventoS1200Leitor(const TnLeiauteS1200& leiaute, pl::TnAviso* avisos,
                                                             const std::string& nomeArquivo, int sequencia,
                                                             pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS1200),
      leiaute_(leiaute) {}

// Order matters: infoMV and infoComplem are looked up inside ideTrabalhador, and sucessaoVinc
// inside infoComplem, so each parent must be assigned before its children. Presence is not tested
// here, so later reads rely on the node class accepting lookups on an absent element.
void TnMoxeSocialEventoS1200Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FEvtRemun = evento;
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeEmpregador = evento.ChildNode("ideEmpregador");
  FIdeTrabalhador = evento.ChildNode("ideTrabalhador");
  FInfoMv = FIdeTrabalhador.ChildNode("infoMV");
  FInfoComplem = FIdeTrabalhador.ChildNode("infoComplem");
  FSucessaoVinc = FInfoComplem.ChildNode("sucessaoVinc");
}

namespace {

// Narrows the base reader's result to the int the record fields hold, with no range check; an
// identifier that may be longer than an int should not go through here.
int Int(const pl::TnXMLNode& no, const char* tag) { return static_cast<int>(L::Inteiro(no, tag)); }
int IntOpc(const pl::TnXMLNode& no, const char* tag) { return static_cast<int>(L::InteiroOpcional(no, tag)); }

// An item with the fields that tell its remuneration (and its statement).
template <class T>
T Prefixo(int empresa, const std::string& idEvento, const std::string& cpf, const std::string& perApur,
          const std::string& ideDmDev = {}) {
  // T must have the four common fields, or the template does not compile. The statement id is
  // assigned only where T declares it, which lets TIntermitente, without one, share the helper
  // with TIdentAdv. TDescFolha has no IdEvento and is therefore filled by hand.
  T t;
  t.CodigoEmpresa = empresa;
  t.IdEvento = idEvento;
  t.CPFTrab = cpf;
  t.PerApur = perApur;
  if constexpr (requires { t.IdeDmDev; }) t.IdeDmDev = ideDmDev;
  return t;
}

// The text of the element written right after `tag` among the children.
std::string TextoSeguinte(const pl::TnXMLNode& pai, const char* tag) {
  // Matches on the local name, so a namespace prefix does not matter, and takes the first match.
  // With children A, B, C and tag A it returns B's text; with tag C, or no match, it returns empty
  // text. Writing the bound as i + 1 < size also keeps an empty child list from wrapping around,
  // which size - 1 would do.
  const auto filhos = pai.ChildNodes();
  for (std::size_t i = 0; i + 1 < filhos.size(); ++i)
    if (filhos[i].LocalName() == tag) return filhos[i + 1].Text();
  return {};
}

}  // namespace

// Builds the whole record in memory and passes it on only at the end, so an exception on the way
// leaves nothing in the list. Nothing is written to the database here.
void TnMoxeSocialEventoS1200Leitor::PreencherRegistro() {
  auto r = std::make_unique<R>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  // Taken from the layout row, not from the version the reader was created for. A file dispatched
  // under code 6 uses the row of code 5 and is therefore recorded as version 5.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(leiaute_.Codigo);
  r->NrRecibo = FNrRecibo;

  r->IDEvento = FEvtRemun.Attribute("Id");
  r->CPFTrab = FIdeTrabalhador.Value("cpfTrab");
  r->NrInsc = FIdeEmpregador.Value("nrInsc");
  r->TpInsc = Int(FIdeEmpregador, "tpInsc");
  r->IndRetif = Int(FIdeEvento, "indRetif");
  r->Recibo = FIdeEvento.Value("nrRecibo");
  r->IndApuracao = Int(FIdeEvento, "indApuracao");
  r->PerApur = ValorOpcional(FIdeEvento, "perApur");
  if (leiaute_.LeIndGuia) r->IndGuia = IntOpc(FIdeEvento, "indGuia");
  r->TpAmb = IntOpc(FIdeEvento, "tpAmb");
  r->Procemi = Int(FIdeEvento, "procEmi");
  r->VerProc = FIdeEvento.Value("verProc");
  r->IndMv = IntOpc(FInfoMv, "indMV");
  r->NmTrab = ValorOpcional(FInfoComplem, "nmTrab");
  r->DtNascto = ValorOpcional(FInfoComplem, "dtNascto");
  r->SvTpInsc = IntOpc(FSucessaoVinc, leiaute_.TagSvTpInsc);
  // Under code 5 the previous employer's number is found by position, as the element right after
  // tpInscAnt, whatever its name. The other layouts look it up by name as nrInsc.
  r->SvNrInsc = leiaute_.Codigo == 5 ? TextoSeguinte(FSucessaoVinc, leiaute_.TagSvTpInsc)
                                     : FSucessaoVinc.Value("nrInsc");
  r->SvMatricAnt = FSucessaoVinc.Value("matricAnt");
  r->SvDtaDm = Data(FSucessaoVinc, "dtAdm");
  r->SvObservacao = FSucessaoVinc.Value("observacao");
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();

  const int empresa = r->CodigoEmpresa;
  // Copied once so that every group item carries the same identification as the record it belongs
  // to.
  const std::string idEvento = r->IDEvento, cpf = r->CPFTrab, perApur = r->PerApur;

  for (const pl::TnXMLNode& o : FInfoMv.ChildNodes("remunOutrEmpr")) {
    auto m = Prefixo<R::TMultiplosVinculos>(empresa, idEvento, cpf, perApur);
    m.TpInsc = Int(o, "tpInsc");
    m.NrInsc = o.Value("nrInsc");
    m.CodCateg = Int(o, "codCateg");
    m.VlrRemunOe = Valor(o, "vlrRemunOE");
    r->ListaMultipVinc.push_back(std::move(m));
  }
  for (const pl::TnXMLNode& p : FIdeTrabalhador.ChildNodes("procJudTrab")) {
    auto j = Prefixo<R::TProcJudiciais>(empresa, idEvento, cpf, perApur);
    j.TpTrib = Int(p, "tpTrib");
    j.NrProcJud = p.Value("nrProcJud");
    // Kept as text, with the presence test leaving it empty instead of "0" when the element is
    // absent. It calls Inteiro directly and so avoids the cast to int; going through a number also
    // means leading zeros are not kept.
    if (TemElemento(p, "codSusp")) j.CodSusp = std::to_string(Inteiro(p, "codSusp"));
    r->ListaProcJud.push_back(std::move(j));
  }
  // Dia has two meanings. Read by day, each infoInterm gives one item whose Dia is the day written
  // in it. Otherwise there is at most one item and Dia is a count: qtdDiasInterm of 12 gives a
  // single item with Dia = 12, not twelve items, and a count of zero gives none.
  if (leiaute_.IntermitentePorDia) {
    for (const pl::TnXMLNode& i : FIdeTrabalhador.ChildNodes("infoInterm")) {
      auto t = Prefixo<R::TIntermitente>(empresa, idEvento, cpf, perApur);
      t.Dia = Int(i, "dia");
      if (leiaute_.LeHrsTrab) t.HrsTrab = ValorOpcional(i, "hrsTrab");
      r->ListaIntermitente.push_back(std::move(t));
    }
  } else {
    const int dias = IntOpc(FIdeTrabalhador.ChildNode("infoInterm"), "qtdDiasInterm");
    if (dias > 0) {
      auto t = Prefixo<R::TIntermitente>(empresa, idEvento, cpf, perApur);
      t.Dia = dias;
      r->ListaIntermitente.push_back(std::move(t));
    }
  }

  for (const pl::TnXMLNode& dm : FEvtRemun.ChildNodes("dmDev")) {
    const pl::TnXMLNode infoComplCont = dm.ChildNode("infoComplCont");
    // The statement id is left out of this call and assigned on the next line, since it is read
    // from the node itself.
    auto d = Prefixo<R::TDmDevTrab>(empresa, idEvento, cpf, perApur);
    d.IdeDmDev = dm.Value("ideDmDev");
    d.CodCateg = Int(dm, "codCateg");
    d.CodCbo = infoComplCont.Value("codCBO");
    d.NatAtividade = IntOpc(infoComplCont, "natAtividade");
    d.QtdDiasTrab = IntOpc(infoComplCont, "qtdDiasTrab");
    // Fetched outside the switch because two separate blocks use it: the statement's own fields
    // now, and the ideAdv items once the statement has been stored.
    const pl::TnXMLNode infoRRA = dm.ChildNode("infoRRA");
    if (leiaute_.LeRRA) {
      d.IndRra = dm.Value("indRRA");
      d.TpprocRra = IntOpc(infoRRA, "tpProcRRA");
      d.NrProcRra = infoRRA.Value("nrProcRRA");
      d.DescRra = infoRRA.Value("descRRA");
      d.QtdMesEsRra = ParseCurrency(infoRRA.Value("qtdMesesRRA"));
      d.VlrDespCustas = ParseCurrency(infoRRA.Value("despProcJud/vlrDespCustas"));
      d.VlrDespAdvogados = ParseCurrency(infoRRA.Value("despProcJud/vlrDespAdvogados"));
    }
    // Copied before d is moved into the list; afterwards d.IdeDmDev no longer has a dependable
    // value, and the lawyers and both period helpers still need it.
    const std::string ideDmDev = d.IdeDmDev;
    r->ListaDmDevTrab.push_back(std::move(d));
    if (leiaute_.LeRRA) {
      for (const pl::TnXMLNode& a : infoRRA.ChildNodes("ideAdv")) {
        auto adv = Prefixo<R::TIdentAdv>(empresa, idEvento, cpf, perApur, ideDmDev);
        adv.TpInsc = Int(a, "tpInsc");
        adv.NrInsc = a.Value("nrInsc");
        adv.VlrAdv = ParseCurrency(a.Value("vlrAdv"));
        r->ListaIndentAdv.push_back(std::move(adv));
      }
    }
    LerPeriodoApuracao(*r, dm, ideDmDev);
    LerPeriodosAnteriores(*r, dm, ideDmDev);
  }

  // Ownership passes to the list here, so r must not be used below this line. The helpers above
  // took *r by reference and have finished by now.
  nMoxSingletonListaRemuneracao().Add(FNomeArquivo, std::move(r), FAvisos);
}

// Flattens establishment, remuneration and item into one row per itensRemun, repeating the outer
// values on each. Two establishments with one remunPerApur of three items each give six rows. A
// qtdDiasAv of 10 then appears on three rows of its establishment, so it must not be summed over
// rows. A remunPerApur without items adds nothing to ListaInforPerApur.
void TnMoxeSocialEventoS1200Leitor::LerPeriodoApuracao(R& r, const pl::TnXMLNode& dmDev, const std::string& ideDmDev) {
  const int empresa = r.CodigoEmpresa;
  for (const pl::TnXMLNode& estab : dmDev.ChildNode("infoPerApur").ChildNodes("ideEstabLot")) {
    const int tpInsc = Int(estab, "tpInsc");
    const std::string nrInsc = estab.Value("nrInsc"), lotacao = estab.Value("codLotacao");
    const int qtdDiasAv = IntOpc(estab, "qtdDiasAv");
    for (const pl::TnXMLNode& remun : estab.ChildNodes("remunPerApur")) {
      const pl::TnXMLNode agNocivo = remun.ChildNode("infoAgNocivo");
      const std::string matricula = remun.Value("matricula");
      const int indSimples = IntOpc(remun, "indSimples");
      const int grauExp = IntOpc(agNocivo, "grauExp");
      for (const pl::TnXMLNode& item : remun.ChildNodes("itensRemun")) {
        auto p = Prefixo<R::TInforPerApur>(empresa, r.IDEvento, r.CPFTrab, r.PerApur, ideDmDev);
        p.TpInsc = tpInsc;
        p.NrInsc = nrInsc;
        p.CodLotacao = lotacao;
        p.QtdDiasAv = qtdDiasAv;
        p.Matricula = matricula;
        p.IndSimples = indSimples;
        p.CodRubr = item.Value("codRubr");
        p.IdEtabRubr = item.Value("ideTabRubr");
        p.QtdRubr = Valor(item, "qtdRubr");
        p.FatorRubr = Valor(item, "fatorRubr");
        p.VrRubr = Valor(item, "vrRubr");
        if (leiaute_.LeVrUnit) p.VrUnit = Valor(item, "vrUnit");
        if (leiaute_.LeIndApurIR) p.IndApurir = IntOpc(item, "indApurIR");
        p.GrauExp = grauExp;
        // Saved before p is moved away, because the discounts below are tied to their item through
        // this rubric.
        const std::string codRubr = p.CodRubr;
        r.ListaInforPerApur.push_back(std::move(p));
        if (leiaute_.LeDescFolha) {
          for (const pl::TnXMLNode& desc : item.ChildNodes("descFolha")) {
            R::TDescFolha f;
            f.CodigoEmpresa = empresa;
            f.TpDesc = IntOpc(desc, "tpDesc");
            f.InstFinanc = desc.Value("instFinanc");
            f.NrDoc = desc.Value("nrDoc");
            f.Observacao = desc.Value("observacao");
            f.CPFTrab = r.CPFTrab;
            f.PerApur = r.PerApur;
            f.IdeDmDev = ideDmDev;
            f.NrInsc = nrInsc;
            f.CodLotacao = lotacao;
            f.CodRubr = codRubr;
            r.ListaDescFolha.push_back(std::move(f));
          }
        }
      }
      // Health plans hang on the remuneration, not on its items, so this stays outside the item
      // loop; inside it, each operator would be added once per item.
      if (leiaute_.LeSaudeColet) {
        for (const pl::TnXMLNode& oper : remun.ChildNode("infoSaudeColet").ChildNodes("detOper")) {
          auto s = Prefixo<R::TInfoSaudeColet>(empresa, r.IDEvento, r.CPFTrab, r.PerApur, ideDmDev);
          s.TpInsc = tpInsc;
          s.NrInsc = nrInsc;
          s.CodLotacao = lotacao;
          s.CnpjOper = oper.Value("cnpjOper");
          s.RegAns = oper.Value("regANS");
          s.VrPgTit = Valor(oper, "vrPgTit");
          // Copied rather than moved, since the dependants below still read CnpjOper and RegAns
          // from s.
          r.ListaInfoSaudeColet.push_back(s);
          for (const pl::TnXMLNode& plano : oper.ChildNodes("detPlano")) {
            auto dep = Prefixo<R::TInfoSaudeColetDep>(empresa, r.IDEvento, r.CPFTrab, r.PerApur, ideDmDev);
            dep.TpInsc = tpInsc;
            dep.NrInsc = nrInsc;
            dep.CodLotacao = lotacao;
            dep.CnpjOper = s.CnpjOper;
            dep.RegAns = s.RegAns;
            dep.TpDep = plano.Value("tpDep");
            dep.CpfDep = plano.Value("cpfDep");
            dep.NmDep = plano.Value("nmDep");
            dep.DtNascto = plano.Value("dtNascto");
            dep.VlrPgDep = Valor(plano, "vlrPgDep");
            r.ListaInfoSaudeColetDep.push_back(std::move(dep));
          }
        }
      }
    }
  }
}

// Goes two levels deeper than the current period: agreement, then reference period, before
// establishment, remuneration and item. PerApur stays the event's own period while PerRef names
// the earlier one being paid. One agreement over two reference periods, each with one
// establishment, one remuneration and two items, gives four rows sharing PerApur, two for each
// PerRef.
void TnMoxeSocialEventoS1200Leitor::LerPeriodosAnteriores(R& r, const pl::TnXMLNode& dmDev,
                                                          const std::string& ideDmDev) {
  for (const pl::TnXMLNode& adc : dmDev.ChildNode("infoPerAnt").ChildNodes("ideADC")) {
    const std::string dtAcConv = adc.Value("dtAcConv"), tpAcConv = adc.Value("tpAcConv"), dsc = adc.Value("dsc"),
                      remunSuc = adc.Value("remunSuc");
    // Both fields are empty text in layouts without them, so the rows have the same shape for
    // every version.
    const std::string compAcConv = leiaute_.LeAcordoNT ? adc.Value("compAcConv") : std::string();
    const std::string dtEfAcConv = leiaute_.LeAcordoNT ? adc.Value("dtEfAcConv") : std::string();
    for (const pl::TnXMLNode& periodo : adc.ChildNodes("idePeriodo")) {
      const std::string perRef = periodo.Value("perRef");
      for (const pl::TnXMLNode& estab : periodo.ChildNodes("ideEstabLot")) {
        const int tpInsc = Int(estab, "tpInsc");
        const std::string nrInsc = estab.Value("nrInsc"), lotacao = estab.Value("codLotacao");
        for (const pl::TnXMLNode& remun : estab.ChildNodes("remunPerAnt")) {
          const std::string matricula = remun.Value("matricula");
          const int indSimples = IntOpc(remun, "indSimples");
          const int grauExp = IntOpc(remun.ChildNode("infoAgNocivo"), "grauExp");
          for (const pl::TnXMLNode& item : remun.ChildNodes("itensRemun")) {
            auto d = Prefixo<R::TRemunDif>(r.CodigoEmpresa, r.IDEvento, r.CPFTrab, r.PerApur, ideDmDev);
            d.DtaCConv = dtAcConv;
            d.TpaCConv = tpAcConv;
            d.Dsc = dsc;
            d.RemunSuc = remunSuc;
            d.PerRef = perRef;
            d.TpInsc = tpInsc;
            d.NrInsc = nrInsc;
            d.CodLotacao = lotacao;
            d.Matricula = matricula;
            d.IndSimples = indSimples;
            d.CodRubr = item.Value("codRubr");
            d.IdEtabRubr = item.Value("ideTabRubr");
            d.QtdRubr = Valor(item, "qtdRubr");
            d.FatorRubr = Valor(item, "fatorRubr");
            d.VrRubr = Valor(item, "vrRubr");
            if (leiaute_.LeVrUnit) d.VrUnit = Valor(item, "vrUnit");
            if (leiaute_.LeIndApurIR) d.IndApurir = IntOpc(item, "indApurIR");
            d.GrauExp = grauExp;
            d.CompAcConv = compAcConv;
            d.DtEfAcConv = dtEfAcConv;
            r.ListaRemunDif.push_back(std::move(d));
          }
        }
      }
    }
  }
}

namespace {

// The lambda captures nothing and differs only in the class it builds, so any reader with this
// five-argument constructor can be registered without a factory of its own.
template <class T>
TnCriadorLeitoreSocial Criador() {
  return [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) {
    return std::make_unique<T>(a, n, s, v, r);
  };
}

// Runs the registration while static objects are initialised, before any explicit call, so the
// registry must already be usable at that stage. If this code is linked from a static library and
// nothing refers to it, the linker may drop it along with this initialiser; calling
// RegistrarLeitoresS1200 by name prevents that.
[[maybe_unused]] const bool kRegistrados = (RegistrarLeitoresS1200(), true);

}  // namespace

void RegistrarLeitoresS1200() {
  using E = pl::TneSocialEvento;
  RegistrarLeitoreSocial(E::neS1200, 5, Criador<TnMoxeSocialEventoS1200_02_05_00_NT>());
  // Codes 5 and 6 share one reader and one layout row. For the other codes, the number registered
  // should equal the Codigo of the reader's row, because that is the version stored in the record.
  // Codes 8 and 10 get no S-1200 reader here.
  RegistrarLeitoreSocial(E::neS1200, 6, Criador<TnMoxeSocialEventoS1200_02_05_00_NT>());
  RegistrarLeitoreSocial(E::neS1200, 7, Criador<TnMoxeSocialEventoS1200_01_00_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1200, 9, Criador<TnMoxeSocialEventoS1200_01_01_00_Simplificado>());
  RegistrarLeitoreSocial(E::neS1200, 11, Criador<TnMoxeSocialEventoS1200_01_02_00>());
  RegistrarLeitoreSocial(E::neS1200, 12, Criador<TnMoxeSocialEventoS1200_01_03_00>());
}

}  // namespace staffdesk
