/*
 * Copies the worker's groups of an admission event from XML nodes into the import record that the
 * caller passes in. LerTrabalhador fills the person, birth, address, disability and contact
 * fields, LerDocumentos the document fields and LerDependentes the list of dependants. The small
 * converters at the top decide what bad input does: Inteiro32, NumeroOu and Dia fall back to a
 * default, while Numero raises. The flags in TnGruposTrabalhador choose the elements that are
 * read, and a field whose flag is off is left as the caller had it. Nothing is cleared first, so
 * each event needs a fresh record.
 */
#include "staffdesk/esocialimport/readers/nMoxLeitorAdmissaoComum.h"

#include <cstdint>
#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

namespace staffdesk::leituraadmissao {

using L = TnMoxLeitoreSocialPadrao;

// Keeps ASCII digits only, so punctuation, spaces and a plus sign vanish: "(11) 3333-4444" becomes
// "1133334444".
std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// Unreadable text and a real zero both give 0, so a caller that must tell them apart needs Numero
// or its own check.
int Inteiro32(const std::string& texto) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(texto), v) ? v : 0;
}
int Inteiro32(const pl::TnXMLNode& pai, std::string_view tag) { return Inteiro32(pai.Value(tag)); }

// The null test comes first, so a missing parent group gives the default just as a missing element
// does.
int NumeroOu(const pl::TnXMLNode& pai, std::string_view tag, int padrao) {
  std::int64_t v = 0;
  return !pai.IsNull() && pai.TryGetInteger(tag, v) ? static_cast<int>(v) : padrao;
}

// Raises through L::Inteiro when the parent or the element is missing, so calls for optional
// groups need a guard before them.
int Numero(const pl::TnXMLNode& pai, std::string_view tag) { return static_cast<int>(L::Inteiro(pai, tag)); }

// A missing parent or element reaches the date conversion as empty text; whatever comes back
// without a date ends as 0, the record's mark for no date.
pl::TDateTime Dia(const pl::TnXMLNode& pai, std::string_view tag) {
  return pl::VarToDateTimeDef(L::Data(pai, tag), 0);
}

bool Contem(const pl::TnXMLNode& grupo, std::string_view tag) {
  if (grupo.IsNull()) return false;
  // Only a plain tag such as "<codMunic>" can be looked up by name. A bare word, a prefixed name
  // or anything without both brackets is searched in the printed text.
  if (tag.size() < 3 || tag.front() != '<' || tag.back() != '>' || tag.find(':') != std::string_view::npos)
    return grupo.Xml().find(tag) != std::string::npos;
  // Walks the tree instead of printing the whole group: no element of that
  // name, no such tag. The first one found prints so in the common case; a
  // prefixed, empty or attributed one falls back to the group's text.
  const std::string_view nome = tag.substr(1, tag.size() - 2);
  const pl::TnXMLNode e = grupo.FindElement(nome);
  if (e.IsNull()) return false;
  // The exact opening tag must match, so a first element written with an attribute does not count
  // here; a later plain one is still found by the text search below.
  if (e.NodeName() == nome && e.Xml().starts_with(tag)) return true;
  return grupo.Xml().find(tag) != std::string::npos;
}

// The telephone split of an XML number: the last eight or nine digits are the number, the two before them the
// area code.
void Telefone(const std::string& texto, int& ddd, int& numero) {
  // With 11 or more digits the number takes nine, with exactly 10 it takes eight. "5511987654321"
  // gives area code 11 and number 987654321; "1133334444" gives 11 and 33334444. Nine digits
  // always fit a 32-bit int.
  const std::string d = Digitos(texto);
  ddd = 0;
  numero = 0;
  if (d.empty()) return;
  if (d.size() >= 10) {
    ddd = Inteiro32(d.substr(d.size() - (d.size() >= 11 ? 11 : 10), 2));
    numero = Inteiro32(d.substr(d.size() - (d.size() >= 11 ? 9 : 8)));
  } else {
    // Nine digits or fewer carry no area code, so ddd stays 0 and the whole text is the number.
    numero = Inteiro32(d);
  }
}

void LerTrabalhador(const pl::TnXMLNode& t, const TnGruposTrabalhador& g, TnMoxImportacaoESocialAdmissao& r) {
  r.CPFFuncionario = t.Value("cpfTrab");
  r.NomeFuncGrava = r.NomeFuncionario = t.Value("nmTrab");
  // Any text other than exactly "F", an absent element included, is stored as 1.
  r.Sexo = t.Value("sexo") == "F" ? 2 : 1;
  if (g.Simplificado) {
    r.RacaCor = Inteiro32(t, "racaCor");
    r.EstadoCivil = Inteiro32(t, "estCiv");
  } else {
    // Outside the simplified layout racaCor is mandatory: its absence raises and ends the reading,
    // while a missing estCiv is just 0.
    r.RacaCor = Numero(t, "racaCor");
    r.EstadoCivil = NumeroOu(t, "estCiv", 0);
    r.PisFuncionario = t.Value("nisTrab");
  }
  r.GrauInstrucao = Inteiro32(t, "grauInstr");
  r.NomeSocial = t.Value("nmSoc");

  const pl::TnXMLNode nascimento = t.ChildNode("nascimento");
  r.DataNascimento = Dia(nascimento, "dtNascto");
  r.PaisOrigem = Inteiro32(nascimento, "paisNascto");
  r.Nacionalidade = Inteiro32(nascimento, "paisNac");
  if (!g.Simplificado) {
    // The birth municipality is optional, but Numero raises on a missing element. Testing for the
    // tag first gives 0 when it is absent and keeps the error for one that is present and
    // unreadable.
    r.CodigoRaisMunicipioNascimento = Contem(nascimento, "<codMunic>") ? Numero(nascimento, "codMunic") : 0;
    r.SiglaEstadoNascimento = nascimento.Value("uf");
    r.Mae = nascimento.Value("nmMae");
    r.Pai = nascimento.Value("nmPai");
  }

  // A worker living abroad has no Brazilian address: its fields stay empty.
  const pl::TnXMLNode brasil = t.ChildNode("endereco").ChildNode("brasil");
  // This guard also keeps Numero below from raising for a worker without the group. Once the group
  // exists and MunicipioEndereco is on, codMunic must be a readable number.
  if (!brasil.IsNull()) {
    r.CodigoTipoLogradouro = brasil.Value("tpLograd");
    r.EnderecoFuncionario = brasil.Value("dscLograd");
    r.NumeroEndereco = Inteiro32(brasil, "nrLograd");
    r.BairroFuncionario = brasil.Value("bairro");
    r.CepFuncionario = brasil.Value("cep");
    r.SiglaEstado = brasil.Value("uf");
    if (g.ComplementoEndereco) r.ComplementoEndereco = brasil.Value("complemento");
    if (g.MunicipioEndereco) r.CodigoRaisMunicipio = Numero(brasil, "codMunic");
  }
  if (!g.Simplificado) {
    const pl::TnXMLNode estrangeiro = t.ChildNode("trabEstrangeiro");
    r.CasadoComBrasileiro = estrangeiro.Value("casadoBr");
    r.FilhoBrasileiro = estrangeiro.Value("filhosBr");
  }

  const pl::TnXMLNode d = t.ChildNode("infoDeficiencia");
  r.DeficienciaFisica = d.Value("defFisica");
  r.DeficienciaVisual = d.Value("defVisual");
  r.DeficienciaAuditiva = d.Value("defAuditiva");
  r.DeficienciaMental = d.Value("defMental");
  r.DeficienciaIntelectual = d.Value("defIntelectual");
  r.DeficienciaReabilitacao = d.Value("reabReadap");
  r.DeficienteReabilitado = Inteiro32(d, "reabReadap");
  if (g.Cota) r.DeficienciaCota = d.Value("infoCota");
  if (g.ObservacaoDeficiencia) r.Observacao = d.Value("observacao");

  const pl::TnXMLNode contato = t.ChildNode("contato");
  // Telefone sets both outputs to 0 before parsing, so a contact without a main telephone leaves
  // zeros and no earlier value.
  Telefone(contato.Value("fonePrinc"), r.DDDFone, r.NumeroFone);
  if (g.Celular) Telefone(contato.Value("foneAlternat"), r.DDDCelular, r.NumeroCelular);
  r.EnderecoEletronico = contato.Value("emailPrinc");
}

void LerDocumentos(const pl::TnXMLNode& documentos, TnMoxImportacaoESocialAdmissao& r) {
  const pl::TnXMLNode ctps = documentos.ChildNode("CTPS"), ric = documentos.ChildNode("RIC"),
                      rg = documentos.ChildNode("RG"), rne = documentos.ChildNode("RNE"),
                      oc = documentos.ChildNode("OC"), cnh = documentos.ChildNode("CNH");
  r.CTPSNumero = ctps.Value("nrCtps");
  r.CTPSSerie = ctps.Value("serieCtps");
  r.CTPSSiglaEstado = ctps.Value("ufCtps");
  r.OrgaoEmissorRIC = ric.Value("orgaoEmissor");
  r.NumeroRG = rg.Value("nrRg");
  // The one text orgaoEmissor feeds two fields: one helper takes the issuing body from it and the
  // other the state.
  const std::string orgaoRG = rg.Value("orgaoEmissor");
  r.OrgaoEmissorRG = TnMoxNaoPeriodicosUtil::GetOrgaoEmissorRG(orgaoRG);
  r.SiglaEstadoRG = TnMoxNaoPeriodicosUtil::GetSiglaEstadoRG(orgaoRG);
  r.DataExpedicaoRG = Dia(rg, "dtExped");
  r.OrgaoEmissorRNE = rne.Value("orgaoEmissor");
  r.DataExpedicaoRNE = Dia(rne, "dtExped");
  r.ConselhoProfissionalNumero = oc.Value("nrOc");
  r.ConselhoProfissionalOrgaoEmissor = TnMoxNaoPeriodicosUtil::GetCodigoConselho(oc.Value("orgaoEmissor"));
  r.DataExpedicaoOC = Dia(oc, "dtExped");
  r.DataValidadeOC = Dia(oc, "dtValid");
  r.CNHFuncionario = cnh.Value("nrRegCnh");
  r.DataExpedicaoCNH = Dia(cnh, "dtExped");
  r.UFCNH = cnh.Value("ufCnh");
  r.DataValidadeCNH = Dia(cnh, "dtValid");
  r.DataPrimeiraHabilitacao = Dia(cnh, "dtPriHab");
  r.CNHCategoria = cnh.Value("categoriaCnh");
}

void LerDependentes(const pl::TnXMLNode& trabalhador, const TnGruposTrabalhador& g,
                    TnMoxImportacaoESocialAdmissao& r) {
  for (const pl::TnXMLNode& item : trabalhador.ChildNodes("dependente")) {
    // The unique_ptr frees a half-read dependant if the check below raises; those already added
    // stay in the record.
    auto d = std::make_unique<TDependente>();
    // S-1.3 lets a dependant without a kind (one only incapable of work) be
    // sent: no element gives 0; a text that is no integer stops the file.
    const std::string tipo = pl::Trim(item.Value("tpDep"));
    // An absent tpDep skips the conversion, whereas an element that is present but empty goes
    // through it and is refused like any other text that is no integer.
    if ((!tipo.empty() || L::TemElemento(item, "tpDep")) && !pl::TryStrToInt(tipo, d->TipoDependente))
      throw pl::Exception("Valor inválido no elemento tpDep: \"" + tipo + "\"");
    d->NomeDependente = item.Value("nmDep");
    d->DataNascimentoDependente = Dia(item, "dtNascto");
    d->CpfDependente = item.Value("cpfDep");
    d->DependenteIRRF = item.Value("depIRRF");
    d->DependenteSF = item.Value("depSF");
    d->IncTrab = item.Value("incTrab");
    if (g.SexoDependente) d->SexoDependente = item.Value("sexoDep");
    if (g.DescricaoDependente) d->DscDep = item.Value("descrDep");
    // Ownership passes to the record. The list is appended to, so reading the same worker twice
    // into one record would double the dependants.
    r.Dependente.push_back(std::move(d));
  }
}

}  // namespace staffdesk::leituraadmissao
