/*
 * Reads an S-2220 event, an occupational-health certificate with its exams, into one record and
 * lists it under the XML file name. The layouts nest the same data differently, so CarregarNos
 * hides most of that by pointing the node fields at the right groups, and PreencherRegistro then
 * reads them with few layout tests. It follows that the nodes must be loaded before the record is
 * filled. The layout code passed by each concrete class drives these choices, and a start-up
 * registration links codes to classes.
 */
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2220.h"

#include <memory>

#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialExames.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

namespace {

// Keeps the date as text and turns an empty one into Null, so a missing date is not stored as an
// empty string.
pl::Variant TextoData(const std::string& t) { return t.empty() ? pl::Variant::Null() : pl::Variant(t); }

}  // namespace

// FCodigo must be set before CarregarNos runs, because it selects where the certificate and the
// physician are looked up.
TnMoxeSocialEventoS2220Leitor::TnMoxeSocialEventoS2220Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2220),
      FCodigo(codigo) {}

// No group is tested for presence: an absent one reads as empty texts.
// 2.4.02 has the certificate right under the event and the physician under
// ideServSaude.
void TnMoxeSocialEventoS2220Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeVinculo = evento.ChildNode("ideVinculo");
  if (FCodigo == 4) {
    // This layout path reads neither exMedOcup nor respMonit. Assigning empty nodes clears both
    // fields, and the responsible physician's values are then read as empty texts.
    FExMedOcup = pl::TnXMLNode();
    FAso = evento.ChildNode("aso");
    FMedico = FAso.Node("ideServSaude/medico");
    FCRM = FMedico.ChildNode("crm");
    FRespMonit = pl::TnXMLNode();
  } else {
    FExMedOcup = evento.ChildNode("exMedOcup");
    FAso = FExMedOcup.ChildNode("aso");
    FMedico = FAso.ChildNode("medico");
    // The CRM elements sit directly under medico here, so FCRM refers to the same node.
    // PreencherRegistro can then read nrCRM and ufCRM through FCRM in either layout.
    FCRM = FMedico;
    FRespMonit = FExMedOcup.ChildNode("respMonit");
  }
}

void TnMoxeSocialEventoS2220Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialExames>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->NrRecibo = FNrRecibo;
  r->CPFTrab = FIdeVinculo.Value("cpfTrab");
  r->Matricula = FIdeVinculo.Value("matricula");
  // Read only for codes from 7 up; for codes 4 and 6 the record keeps its default of 0.
  if (Simplificado()) r->CodigoCategoria = static_cast<int>(L::InteiroOpcional(FIdeVinculo, "codCateg"));
  r->IndRetificacao = static_cast<int>(L::InteiroOpcional(FIdeEvento, "indRetif"));
  r->ReciboESocial = FIdeEvento.Value("nrRecibo");
  // Both the tag and its parent change with the layout: code 4 reads tpAso inside aso, and the
  // other codes read tpExameOcup inside exMedOcup.
  r->TipoExameOcup = static_cast<int>(
      FCodigo == 4 ? L::InteiroOpcional(FAso, "tpAso") : L::InteiroOpcional(FExMedOcup, "tpExameOcup"));
  r->DataAso = TextoData(FAso.Value("dtAso"));
  r->ResAso = static_cast<int>(L::InteiroOpcional(FAso, "resAso"));
  r->NomeMedico = FMedico.Value("nmMed");
  r->NumeroCRM = FCRM.Value("nrCRM");
  r->UFCRM = FCRM.Value("ufCRM");
  // The responsible physician's CRM uses the same tag names as the examining physician's, so only
  // the node tells them apart.
  r->CPFResponsavel = FRespMonit.Value("cpfResp");
  r->NomeResponsavel = FRespMonit.Value("nmResp");
  r->NumeroCRMResp = FRespMonit.Value("nrCRM");
  r->UFCRMResponsavel = FRespMonit.Value("ufCRM");
  r->DataHoraProcessamento = DataHoraProcessamento();
  r->SequenciaImportacao = FSequenciaImportacao;
  // The 2.x records take the notice list now; the others from the list.
  if (!Simplificado()) r->Avisos = FAvisos;
  for (const pl::TnXMLNode& exame : FAso.ChildNodes("exame")) {
    TExamesComplementares e;
    // Company, CPF, exam type and certificate date are the four columns that tie an exam row to
    // its certificate. They are copied from the record, so they must be set before the loop.
    e.CodigoEmpresa = r->CodigoEmpresa;
    e.CPFTrab = r->CPFTrab;
    e.TipoExameOcup = r->TipoExameOcup;
    e.DataAso = r->DataAso;
    e.DataExame = TextoData(exame.Value("dtExm"));
    e.ProcRealizado = static_cast<int>(L::InteiroOpcional(exame, "procRealizado"));
    e.ObservacaoProc = exame.Value("obsProc");
    e.OrdExame = static_cast<int>(L::InteiroOpcional(exame, "ordExame"));
    e.IndResultado = static_cast<int>(L::InteiroOpcional(exame, "indResult"));
    r->ListaComplementares.push_back(std::move(e));
  }
  const std::string chave = FNomeArquivo;
  // Add receives ownership and may drop earlier-processed readings of the same exam, so r must not
  // be touched after it.
  nMoxSingletonListaExames().Add(chave, std::move(r), FAvisos);
}

namespace {

// The factory creates a new T on each call, so node fields are not shared between files.
template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2220, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

// Each class adds nothing but its code; a layout difference belongs in the base reader, as a test
// on FCodigo.
#define FOLHA_LEITOR_S2220(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2220Leitor(a, n, s, v, r, CODIGO) {}
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_03_00, 12)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_02_00, 11)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_01_00_NP, 9)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_01_00_00_Simplificado_NP, 7)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_02_05_00_NT, 6)
FOLHA_LEITOR_S2220(TnMoxeSocialEventoS2220_02_04_02, 4)
#undef FOLHA_LEITOR_S2220

void RegistrarLeitoresS2220() {
  Registrar<TnMoxeSocialEventoS2220_02_04_02>(4);
  // Code 5 is served by the class that passes 6, so its files follow the exMedOcup path and their
  // records carry 6 as the layout code.
  Registrar<TnMoxeSocialEventoS2220_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2220_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2220_01_00_00_Simplificado_NP>(7);
  Registrar<TnMoxeSocialEventoS2220_01_01_00_NP>(9);
  Registrar<TnMoxeSocialEventoS2220_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2220_01_03_00>(12);
}

namespace {
// Registers the readers while namespace-scope objects are being initialised.
const bool gLeitoresS2220 = (RegistrarLeitoresS2220(), true);
}

}  // namespace staffdesk
