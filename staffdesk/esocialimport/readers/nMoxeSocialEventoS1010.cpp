/*
 * Turns one S-1010 rubric event into a record on the shared rubric list. One common reader does
 * the work, and the per-layout classes differ only in the TnLeiauteS1010 they pass to it.
 * CarregarNos has to run first: it finds the operation and keeps its nodes in fields, which
 * PreencherRegistro then reads to fill the record, build its key and hand it over. A static
 * initializer registers a factory for each layout code when the program starts.
 */
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS1010.h"

#include <exception>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "staffdesk/esocialimport/readers/nMoxTextoDataHora.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

TnMoxeSocialEventoS1010Leitor::TnMoxeSocialEventoS1010Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, TnLeiauteS1010 leiaute)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS1010),
      FLeiaute(leiaute) {}

// "2024-03" is parsed as "2024-03-01". An empty text becomes "-01", so a missing start of validity
// ends as 0 instead of failing the import.
pl::TDateTime TnMoxeSocialEventoS1010Leitor::InicioValidade(const std::string& anoMes) {
  try {
    return ParseDate(anoMes + "-01");
  } catch (const std::exception&) {
    return 0;
  }
}

std::string TnMoxeSocialEventoS1010Leitor::Chave(const TnMoxImportacaoESocialRubrica& r) {
  // The enum counts from 0 and the key from 1, hence the + 1. An inclusion of rubric "0045" for
  // company 12, processed on 2024-03-05 at 10:20:30, gives "12", "0045", the short date, "1" and
  // "2024-03-05 10:20:30", joined without separators.
  return std::to_string(r.CodigoEmpresa) + r.CodRubr + pl::DateToStr(r.IniValid) +
         std::to_string(static_cast<int>(r.TipoXML) + 1) + TextoDataHoraProcessamento(r.DataHoraProcessamento);
}

// The operation is the child element of infoRubrica, never a word found
// somewhere in the file's texts (a description may well say "inclusao").
void TnMoxeSocialEventoS1010Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  const pl::TnXMLNode info = evento.ChildNode("infoRubrica");
  // Clearing the three nodes first means a branch sets only what its operation carries: an
  // inclusion leaves FNovaValidade empty, and an exclusion leaves FDadosRubrica empty as well.
  FIdeRubrica = FDadosRubrica = FNovaValidade = pl::TnXMLNode();
  FTemOperacao = true;
  if (pl::TnXMLNode n = info.ChildNode("inclusao")) {
    FTipo = TnTipoXMLImportacao::Inclusao;
    FIdeRubrica = n.ChildNode("ideRubrica");
    FDadosRubrica = n.ChildNode("dadosRubrica");
  } else if (pl::TnXMLNode n = info.ChildNode("alteracao")) {
    FTipo = TnTipoXMLImportacao::Alteracao;
    FIdeRubrica = n.ChildNode("ideRubrica");
    FDadosRubrica = n.ChildNode("dadosRubrica");
    FNovaValidade = n.ChildNode("novaValidade");
  } else if (pl::TnXMLNode n = info.ChildNode("exclusao")) {
    FTipo = TnTipoXMLImportacao::Exclusao;
    FIdeRubrica = n.ChildNode("ideRubrica");
  } else {
    // FTipo keeps its previous value here, so it means something only while FTemOperacao is true.
    FTemOperacao = false;
  }
}

void TnMoxeSocialEventoS1010Leitor::PreencherRegistro() {
  // An unknown employer raises here, before the operation is looked at. A file without an
  // operation is not refused by ValidarEvento, so it is stopped just below, and the guard of
  // ImportarEvento registers that failure.
  const int empresa = CodigoEmpresaDoEmpregador();
  if (!FTemOperacao || FIdeRubrica.IsNull())
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                        ". O arquivo não traz inclusão, alteração nem exclusão de rubrica.");
  auto r = std::make_unique<TnMoxImportacaoESocialRubrica>();
  r->CodigoEmpresa = empresa;
  r->CodRubr = FIdeRubrica.Value("codRubr");
  // An alteration may move the start of validity. The new start, when given, is the one recorded
  // and used in the key; otherwise the start that identifies the rubric is used.
  const std::string novoInicio = FNovaValidade.Value("iniValid");
  r->IniValid = InicioValidade(!novoInicio.empty() ? novoInicio : FIdeRubrica.Value("iniValid"));
  // An exclusion has no dadosRubrica node, and the required numbers below would raise on it.
  if (FTipo != TnTipoXMLImportacao::Exclusao) {
    r->DscRubr = FDadosRubrica.Value("dscRubr");
    r->NatRubr = static_cast<int>(L::Inteiro(FDadosRubrica, "natRubr"));
    r->TpRubr = static_cast<int>(L::Inteiro(FDadosRubrica, "tpRubr"));
    r->CodIncCP = FDadosRubrica.Value("codIncCP");
    // Going through a number makes the element mandatory in the simplified layouts and drops
    // leading zeros, so "09" is stored as "9". The older layouts keep the text as it came.
    r->CodIncIRRF = FLeiaute.Simplificado ? std::to_string(L::Inteiro(FDadosRubrica, "codIncIRRF"))
                                          : FDadosRubrica.Value("codIncIRRF");
    r->CodIncFGTS = FDadosRubrica.Value("codIncFGTS");
    if (FLeiaute.IncidenciaSindical) r->CodIncSind = FDadosRubrica.Value("codIncSIND");
    if (FLeiaute.IncidenciaPisPasep) r->CodIncPisPasep = FDadosRubrica.Value("codIncPisPasep");
  }
  r->TipoXML = FTipo;
  // The recorded version comes from the reader's layout, not from the version given to the
  // constructor: the 2.5.00 reader chosen by code 6 still records 5.
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FLeiaute.Codigo);
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->Avisos = FAvisos;
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();
  // The key is built in its own statement because the next one moves the record away, and the
  // order in which arguments are evaluated is not fixed.
  const std::string chave = Chave(*r);
  nMoxSingletonListaRubrica().Add(chave, std::move(r), FAvisos);
}

namespace {

// The two incidence flags follow from the arguments: (3, false) reads codIncSIND, (12, true) reads
// codIncPisPasep, and (11, true) reads neither.
TnLeiauteS1010 LeiauteS1010(int codigo, bool simplificado) {
  TnLeiauteS1010 l;
  l.Codigo = codigo;
  l.Simplificado = simplificado;
  l.IncidenciaSindical = !simplificado;
  l.IncidenciaPisPasep = codigo == 12;
  return l;
}

template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS1010, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

#define FOLHA_LEITOR_S1010(NOME, LEIAUTE)                                                                 \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS1010Leitor(a, n, s, v, r, LEIAUTE) {}
// Both 2.4 readers write 3 and the 2.5.00 reader 5, whatever code chose them.
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_04_01, LeiauteS1010(3, false))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_04_02, LeiauteS1010(3, false))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_02_05_00_NT, LeiauteS1010(5, false))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_00_00_Simplificado, LeiauteS1010(7, true))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_01_00_NP, LeiauteS1010(9, true))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_02_00, LeiauteS1010(11, true))
FOLHA_LEITOR_S1010(TnMoxeSocialEventoS1010_01_03_00, LeiauteS1010(12, true))
#undef FOLHA_LEITOR_S1010

void RegistrarLeitoresS1010() {
  // The number here is the layout code that selects the reader, which may differ from the one it
  // records: 10 selects the 02_04_01 reader, which writes 3.
  Registrar<TnMoxeSocialEventoS1010_02_04_02>(4);
  Registrar<TnMoxeSocialEventoS1010_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS1010_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS1010_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS1010_01_01_00_NP>(9);
  Registrar<TnMoxeSocialEventoS1010_02_04_01>(10);
  Registrar<TnMoxeSocialEventoS1010_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS1010_01_03_00>(12);
}

namespace {
// The comma operator runs the registration while this constant is initialized. The order of such
// initializers across source files is not fixed, so registration must not rely on another file's
// globals being ready.
const bool gLeitoresS1010 = (RegistrarLeitoresS1010(), true);
}

}  // namespace staffdesk
