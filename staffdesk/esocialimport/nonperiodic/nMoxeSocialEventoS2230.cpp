/*
 * Reads an S-2230 event, a worker's leave, into one record and lists it under the XML file name.
 * CarregarNos keeps the start, end and acquisition-period groups, and PreencherRegistro builds the
 * record from them, so it depends on the nodes being loaded. Two settings come from each concrete
 * class: the layout code stored in the record, and a flag that says whether the acquisition period
 * is read. Factories for the classes are registered by layout code at program start.
 */
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2230.h"

#include <memory>

#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAfastamento.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

// The simplified flag is passed in rather than worked out from the code, so a new layout must
// state both values consistently.
TnMoxeSocialEventoS2230Leitor::TnMoxeSocialEventoS2230Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo,
                                                             bool simplificado)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2230),
      FCodigo(codigo),
      FSimplificado(simplificado) {}

// The groups are taken without a test: an absent one reads as empty texts.
void TnMoxeSocialEventoS2230Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeVinculo = evento.ChildNode("ideVinculo");
  const pl::TnXMLNode info = evento.ChildNode("infoAfastamento");
  FIniAfastamento = info.ChildNode("iniAfastamento");
  // The acquisition period is looked up inside iniAfastamento, so that node must be assigned
  // first. For the 2.x layouts the field is reset to an empty node.
  FPerAquis = FSimplificado ? FIniAfastamento.ChildNode("perAquis") : pl::TnXMLNode();
  FFimAfastamento = info.ChildNode("fimAfastamento");
}

// A file may carry only the start or only the end of a leave; the group that is absent gives empty
// texts and the record is listed all the same.
void TnMoxeSocialEventoS2230Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialAfastamento>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  r->NrRecibo = FNrRecibo;
  // The identifier is an attribute of the event element itself, not a child element like the other
  // values.
  r->IDEvento = FEventoNo.Attribute("Id");
  r->CPFTrab = FIdeVinculo.Value("cpfTrab");
  r->MatriculaESocial = FIdeVinculo.Value("matricula");
  r->CategoriaEsocial = static_cast<int>(L::InteiroOpcional(FIdeVinculo, "codCateg"));
  r->DataInicioAfastamento = L::Data(FIniAfastamento, "dtIniAfast");
  r->DataTerminoAfastamento = L::Data(FFimAfastamento, "dtTermAfast");
  r->CodigoMotivoAfastamento = FIniAfastamento.Value("codMotAfast");
  // The traffic-accident type that follows is parsed and written back as text, so "01" becomes
  // "1"; when the element is absent the record's initial value stays.
  r->InfoMesmoMotivo = FIniAfastamento.Value("infoMesmoMtv");
  // Looked for in iniAfastamento only; written without leading zeros.
  if (L::TemElemento(FIniAfastamento, "tpAcidTransito"))
    r->TipoAcidenteTransito = std::to_string(L::Inteiro(FIniAfastamento, "tpAcidTransito"));
  // For the 2.x layouts both dates keep the values the record was created with.
  if (FSimplificado) {
    r->PerAquisDataInicio = L::Data(FPerAquis, "dtInicio");
    r->PerAquisDataFim = L::Data(FPerAquis, "dtFim");
  }
  r->ReciboESocial = FIdeEvento.Value("nrRecibo");
  // The notice list is set on the record for every layout here, and it is also passed to Add.
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();
  const std::string chave = FNomeArquivo;
  // The list owns the record from here on, and r is left empty.
  nMoxSingletonListaAfastamento().Add(chave, std::move(r), FAvisos);
}

namespace {

// The event is fixed and only the code varies, so each call covers one layout code of S-2230.
template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2230, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

// The third argument is the acquisition-period flag: true for codes 7, 9, 11 and 12, false for 4
// and 6.
#define FOLHA_LEITOR_S2230(NOME, CODIGO, SIMPLIFICADO)                                                    \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2230Leitor(a, n, s, v, r, CODIGO, SIMPLIFICADO) {}
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_03_00, 12, true)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_02_00, 11, true)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_01_NT, 9, true)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_01_00_00_Simplificado, 7, true)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_02_05_00_NT, 6, false)
FOLHA_LEITOR_S2230(TnMoxeSocialEventoS2230_02_04_02, 4, false)
#undef FOLHA_LEITOR_S2230

void RegistrarLeitoresS2230() {
  Registrar<TnMoxeSocialEventoS2230_02_04_02>(4);
  // Codes 5 and 6 share one class, which passes 6 and false; a file registered under 5 is
  // therefore stored as 6.
  Registrar<TnMoxeSocialEventoS2230_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2230_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2230_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2230_01_01_NT>(9);
  Registrar<TnMoxeSocialEventoS2230_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2230_01_03_00>(12);
}

namespace {
// The initialiser exists for its side effect, the call that registers the readers.
const bool gLeitoresS2230 = (RegistrarLeitoresS2230(), true);
}

}  // namespace staffdesk
