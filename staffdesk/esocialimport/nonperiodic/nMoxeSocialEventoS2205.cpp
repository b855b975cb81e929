/*
 * Reads an S-2205 event, a worker's registration change, into one record per file and hands it to
 * the shared list under the XML file name. CarregarNos first stores the event's groups in node
 * fields, and PreencherRegistro then reads only from those, so that order is required. One base
 * reader serves the different layouts: each concrete class only passes its layout code, and that
 * code decides which fields are read and how. A start-up registration ties each code to a factory
 * for its class.
 */
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2205.h"

#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAlteracaoCadastral.h"

namespace staffdesk {

using L = TnMoxLeitoreSocialPadrao;

namespace {

// S-1.x codes: a whole number; present but not one fails the file. An
// element the layout lets out gives 0.
int NumeroInteiro(const pl::TnXMLNode& pai, std::string_view tag) {
  // The presence test comes first so that an omitted element returns 0 without reaching the
  // parser. With the element present, "3" returns 3, while "3x" raises an exception that names
  // both the text and the tag.
  if (!L::TemElemento(pai, tag)) return 0;
  const std::string t = pai.ChildNode(tag).Text();
  int v = 0;
  if (!pl::TryStrToInt(t, v))
    throw pl::Exception("\"" + t + "\" não é um número inteiro válido (elemento " + std::string(tag) + ").");
  return v;
}

}  // namespace

// The event type is fixed here for the base class. The layout code is kept apart from versao,
// because the branches below and the stored record use the code.
TnMoxeSocialEventoS2205Leitor::TnMoxeSocialEventoS2205Leitor(pl::TnAviso* avisos, const std::string& nomeArquivo,
                                                             int sequencia, pl::TneSocialVersaoLeiaute versao,
                                                             const std::string& nrRecibo, int codigo)
    : TnMoxLeitoreSocialPadrao(avisos, nomeArquivo, sequencia, versao, nrRecibo, pl::TneSocialEvento::neS2205),
      FCodigo(codigo) {}

// Every group is taken without a test: an absent one reads as empty texts.
void TnMoxeSocialEventoS2205Leitor::CarregarNos(const pl::TnXMLNode& evento) {
  FIdeEvento = evento.ChildNode("ideEvento");
  FIdeTrabalhador = evento.ChildNode("ideTrabalhador");
  FAlteracao = evento.ChildNode("alteracao");
  FDadosTrabalhador = FAlteracao.ChildNode("dadosTrabalhador");
  // The path goes down two levels, so address fields are filled only from the brasil group;
  // without it they are read as empty texts.
  FEndereco = FDadosTrabalhador.Node("endereco/brasil");
  FDeficiencia = FDadosTrabalhador.ChildNode("infoDeficiencia");
  FContato = FDadosTrabalhador.ChildNode("contato");
}

// Builds the whole record, dependants included, before listing it. An exception on the way, such
// as one from NumeroInteiro, destroys the record and nothing is listed.
void TnMoxeSocialEventoS2205Leitor::PreencherRegistro() {
  auto r = std::make_unique<TnMoxImportacaoESocialAlteracaoCadastral>();
  r->CodigoEmpresa = CodigoEmpresaDoEmpregador();
  r->Diretorio = FDiretorio;
  r->NomeArquivo = FNomeArquivo;
  r->Evento = NomeEvento();
  r->VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(FCodigo);
  // This receipt is the one given to the constructor; ReciboESocial below is taken from the
  // event's own ideEvento group.
  r->NrRecibo = FNrRecibo;
  r->CPFTrab = FIdeTrabalhador.Value("cpfTrab");
  const std::string dtAlteracao = FAlteracao.Value("dtAlteracao");
  // An absent or empty date becomes Null rather than an empty string, which keeps "no date"
  // distinct from a text value.
  r->DataAlteracao = dtAlteracao.empty() ? pl::Variant::Null() : pl::Variant(dtAlteracao);
  r->NomeTrab = FDadosTrabalhador.Value("nmTrab");
  r->Sexo = FDadosTrabalhador.Value("sexo");
  // Layout codes from 7 up use the strict parser, which rejects a present value that is not a
  // whole number; the lower codes go through the base class's optional read.
  if (Simplificado()) {
    r->RacaCor = NumeroInteiro(FDadosTrabalhador, "racaCor");
    r->EstadoCivil = NumeroInteiro(FDadosTrabalhador, "estCiv");
  } else {
    r->RacaCor = static_cast<int>(L::InteiroOpcional(FDadosTrabalhador, "racaCor"));
    r->EstadoCivil = static_cast<int>(L::InteiroOpcional(FDadosTrabalhador, "estCiv"));
  }
  r->GrauInstrucao = FDadosTrabalhador.Value("grauInstr");
  r->DescricaoLograd = FEndereco.Value("dscLograd");
  r->NumeroLograd = FEndereco.Value("nrLograd");
  r->Bairro = FEndereco.Value("bairro");
  r->Cep = FEndereco.Value("cep");
  r->CodigoMunic = static_cast<int>(L::InteiroOpcional(FEndereco, "codMunic"));
  r->UF = FEndereco.Value("uf");
  r->DefFisica = FDeficiencia.Value("defFisica");
  r->DefVisual = FDeficiencia.Value("defVisual");
  r->DefAuditiva = FDeficiencia.Value("defAuditiva");
  r->DefMental = FDeficiencia.Value("defMental");
  r->DefIntelectual = FDeficiencia.Value("defIntelectual");
  r->ReabReadap = FDeficiencia.Value("reabReadap");
  r->InfoCota = FDeficiencia.Value("infoCota");
  r->NomeSocial = FDadosTrabalhador.Value("nmSoc");
  r->TipoLograd = FEndereco.Value("tpLograd");
  r->FonePrincipal = FContato.Value("fonePrinc");
  r->EmailPrincipal = FContato.Value("emailPrinc");
  r->ReciboESocial = FIdeEvento.Value("nrRecibo");
  r->SequenciaImportacao = FSequenciaImportacao;
  r->DataHoraProcessamento = DataHoraProcessamento();
  // The simplified layouts' records get the notice list from the list.
  if (!Simplificado()) r->Avisos = FAvisos;
  for (const pl::TnXMLNode& dep : FDadosTrabalhador.ChildNodes("dependente")) {
    TAltCadastralDependentes d;
    // The company, CPF and change date are copied from the parent so each dependant carries its
    // key. The parent's fields must therefore be filled before this loop.
    d.CodigoEmpresa = r->CodigoEmpresa;
    d.CPFTrab = r->CPFTrab;
    d.DataAlteracao = r->DataAlteracao;
    d.TipoDependente = dep.Value("tpDep");
    // From code 11 on, a dependant without a type gets "99". With code 12 an empty tpDep is stored
    // as "99", while with code 9 it stays empty.
    if (d.TipoDependente.empty() && FCodigo >= 11) d.TipoDependente = "99";
    d.NomeDependente = dep.Value("nmDep");
    const std::string nascimento = dep.Value("dtNascto");
    d.DataNascimento = nascimento.empty() ? pl::Variant::Null() : pl::Variant(nascimento);
    d.CPFDependente = dep.Value("cpfDep");
    d.IRRFDependente = dep.Value("depIRRF");
    d.DependenteSalarioFamilia = dep.Value("depSF");
    d.IncapacidadeTrabalho = dep.Value("incTrab");
    if (Simplificado()) d.SexoDependente = dep.Value("sexoDep");
    if (FCodigo >= 11) d.DscDep = dep.Value("descrDep");
    r->ListaDependentes.push_back(std::move(d));
  }
  const std::string chave = FNomeArquivo;
  // Ownership of the record passes to the list here, so r must not be used afterwards.
  nMoxSingletonListaAlteracaoCadastral().Add(chave, std::move(r), FAvisos);
}

namespace {

// T needs the five-argument constructor that the macro below defines. The lambda captures nothing,
// so the layout code reaches the reader only through T's own constructor.
template <class T>
void Registrar(int codigo) {
  RegistrarLeitoreSocial(pl::TneSocialEvento::neS2205, codigo,
                         [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                            const std::string& r) { return std::make_unique<T>(a, n, s, v, r); });
}

}  // namespace

// The header undefines its one-argument macro of the same name, which allows this two-argument
// form that defines the constructors.
#define FOLHA_LEITOR_S2205(NOME, CODIGO)                                                                  \
  NOME::NOME(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) \
      : TnMoxeSocialEventoS2205Leitor(a, n, s, v, r, CODIGO) {}
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_03_00, 12)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_02_00, 11)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_01_00, 9)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_01_00_00_Simplificado, 7)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_02_05_00_NT, 6)
FOLHA_LEITOR_S2205(TnMoxeSocialEventoS2205_02_04_02, 4)
#undef FOLHA_LEITOR_S2205

void RegistrarLeitoresS2205() {
  Registrar<TnMoxeSocialEventoS2205_02_04_02>(4);
  // Code 5 shares the reader of code 6. That reader passes 6 to its base, so records read under
  // either registration are stored with layout code 6.
  Registrar<TnMoxeSocialEventoS2205_02_05_00_NT>(5);
  Registrar<TnMoxeSocialEventoS2205_02_05_00_NT>(6);
  Registrar<TnMoxeSocialEventoS2205_01_00_00_Simplificado>(7);
  Registrar<TnMoxeSocialEventoS2205_01_01_00>(9);
  Registrar<TnMoxeSocialEventoS2205_01_02_00>(11);
  Registrar<TnMoxeSocialEventoS2205_01_03_00>(12);
}

namespace {
// Initialising this constant runs the registration as a side effect; its value is just a means to
// make the call at namespace scope.
const bool gLeitoresS2205 = (RegistrarLeitoresS2205(), true);
}

}  // namespace staffdesk
