#pragma once
// What the readers of the events that bring people into the payroll
// (S-2200 admissions, S-2300 workers without employment bond) read alike:
// the conversions of their texts and the groups of the worker that both
// events carry (person, birth, documents, Brazilian address, disability,
// contact and dependants).
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/files/XmlDocument.h"

namespace staffdesk {

class TnMoxImportacaoESocialAdmissao;

namespace leituraadmissao {

std::string Digitos(std::string_view s);
// A text read as a 32-bit integer: 0 when empty or not a number.
int Inteiro32(const std::string& texto);
int Inteiro32(const pl::TnXMLNode& pai, std::string_view tag);
// A number with a value for the absent or unreadable case.
int NumeroOu(const pl::TnXMLNode& pai, std::string_view tag, int padrao);
// A number the layout requires (absent or unreadable raises).
int Numero(const pl::TnXMLNode& pai, std::string_view tag);
pl::TDateTime Dia(const pl::TnXMLNode& pai, std::string_view tag);
// The group's own XML holds the opening tag, written exactly so.
bool Contem(const pl::TnXMLNode& grupo, std::string_view tag);
// Area code and number of a telephone text.
void Telefone(const std::string& texto, int& ddd, int& numero);

// Which of the shared elements a layout carries.
struct TnGruposTrabalhador {
  bool Simplificado = true;        // S-1.x: no NIS, no parents, no birth place
  bool ComplementoEndereco = true;  // endereco/brasil/complemento
  bool MunicipioEndereco = true;    // endereco/brasil/codMunic
  bool ObservacaoDeficiencia = true;  // infoDeficiencia/observacao
  bool Cota = false;                // infoDeficiencia/infoCota
  bool Celular = false;             // contato/foneAlternat
  bool SexoDependente = false;      // dependente/sexoDep
  bool DescricaoDependente = false;  // dependente/descrDep
};

// Person, birth, address, foreign worker (2.x), disability and contact of
// the group "trabalhador". The Brazilian address is read only when the
// file has one: a worker living abroad keeps its fields empty.
void LerTrabalhador(const pl::TnXMLNode& trabalhador, const TnGruposTrabalhador& g, TnMoxImportacaoESocialAdmissao& r);
// The documents of the 2.x layouts (trabalhador/documentos).
void LerDocumentos(const pl::TnXMLNode& documentos, TnMoxImportacaoESocialAdmissao& r);
// Every "dependente" in document order; the flags by their element names.
void LerDependentes(const pl::TnXMLNode& trabalhador, const TnGruposTrabalhador& g, TnMoxImportacaoESocialAdmissao& r);

}  // namespace leituraadmissao
}  // namespace staffdesk
