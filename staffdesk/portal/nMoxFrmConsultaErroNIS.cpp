/*
 * Keeps the errors of a NIS return in three in-memory tables, for companies, employees and errors,
 * and tracks which errors have been dealt with. The Adicionar methods fill the tables and drop
 * repeated keys, and Posicionar moves all three to one error. Marking works on the current rows,
 * so the tables must stand on the same company and contract beforehand. A double click on an error
 * opens the person registration and then marks that error. The two description functions are plain
 * lookups that do not touch the tables.
 */
#include "staffdesk/portal/nMoxFrmConsultaErroNIS.h"

#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

// A size above 0 makes a text field of that length, and 0 makes a boolean, as in {"Corrigido", 0}.
// The fields must be added before CreateDataSet, which builds the table from them.
std::unique_ptr<pl::TnClientDataSet> Tabela(std::initializer_list<std::pair<const char*, int>> campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tamanho] : campos)
    ds->AddField(nome, tamanho > 0 ? pl::ftString : pl::ftBoolean, tamanho > 0 ? tamanho : 0);
  ds->CreateDataSet();
  return ds;
}

// Compares as text on the row the table currently stands on, so "007" and "7" are different keys.
bool Igual(const pl::TnClientDataSet& ds, const char* campo, const std::string& v) {
  return ds.FieldByName(campo)->AsString() == v;
}

}  // namespace

// Substituto: the NIS service's published list of return codes — holds the codes this system's return
// handling names (acceptance and the four that assign a NIS), with the texts the import shows for them.
std::string DescricaoErroNIS(const std::string& codigo) {
  static const std::map<std::string, std::string> t = {
      {"0000", "Registro acatado."},
      {"1306", "Registro acatado para processamento, com erros restritivos."},
      {"1307", "Operação realizada com sucesso."},
      {"1404", "Operação realizada com sucesso."},
      {"1419", "Registro acatado para processamento, com erros restritivos."},
  };
  const auto it = t.find(codigo);
  // An unknown code gives an empty text and not an exception, so the caller has to supply its own
  // wording for it.
  return it == t.end() ? std::string() : it->second;
}

// Every data item of the batch layout, by field code and sub-sequence: the responsible party, the
// establishment, the worker and the totals.
std::string DescricaoCampoNIS(const std::string& campo) {
  // A key is the four-digit field code, in the form nDBGridEhErroDblClick compares, followed by a
  // two-digit sub-sequence: "0371" with "01" gives "Zona Eleitoral". The code alone finds nothing,
  // and a key that is not listed gives an empty text.
  static const std::map<std::string, std::string> t = {
      {"090000", "Indicador do Responsável"},
      {"082900", "Inscrição do Responsável"},
      {"031300", "Nome do Responsável"},
      {"041300", "Tipo de Remessa"},
      {"090300", "Data da Remessa"},
      {"091300", "Código do Leiaute"},
      {"037800", "CNPJ do Estabelecimento"},
      {"037900", "CEI do Estabelecimento"},
      {"010400", "Nome do Estabelecimento"},
      {"091200", "Quantidade de Registros"},
      {"090800", "Nome do Arquivo"},
      {"042000", "Quantidade de Estabelecimentos"},
      {"090200", "Indicador de Inclusão"},
      {"041900", "Inscrição do Contato"},
      {"019500", "Nome do Trabalhador"},
      {"019700", "Data de Nascimento"},
      {"020000", "Nome da Mãe"},
      {"019900", "Nome do Pai"},
      {"039000", "Município de Nascimento"},
      {"020100", "Sexo"},
      {"020600", "Raça/Cor"},
      {"000800", "Grau de Instrução"},
      {"038900", "Estado Civil"},
      {"038600", "Nacionalidade"},
      {"038601", "Indicador de Nacionalidade"},
      {"038700", "País de Origem"},
      {"037000", "CPF"},
      {"037100", "Título de Eleitor"},
      {"037101", "Zona Eleitoral"},
      {"037102", "Seção Eleitoral"},
      {"037200", "Número do RG"},
      {"037201", "Complemento do RG"},
      {"037202", "UF do RG"},
      {"037203", "Data de Emissão do RG"},
      {"037204", "Órgão Emissor do RG"},
      {"037300", "Número da CTPS"},
      {"037301", "Série da CTPS"},
      {"037302", "UF da CTPS"},
      {"037303", "Data de Emissão da CTPS"},
      {"037400", "Tipo da Cert. Nascimento"},
      {"037401", "Data de Emissão da Cert. Nascimento"},
      {"037402", "Termo/Matrícula da Cert. Nascimento"},
      {"037403", "Município da Cert. Nascimento"},
      {"037404", "UF da Cert. Nascimento"},
      {"037405", "Cartório da Cert. Nascimento"},
      {"037406", "Livro da Cert. Nascimento"},
      {"037407", "Folha da Cert. Nascimento"},
      {"037500", "Tipo da Cert. Casamento"},
      {"037501", "Data de Emissão da Cert. Casamento"},
      {"037502", "Termo/Matrícula da Cert. Casamento"},
      {"037503", "Município da Cert. Casamento"},
      {"037504", "UF da Cert. Casamento"},
      {"037505", "Cartório da Cert. Casamento"},
      {"037506", "Livro da Cert. Casamento"},
      {"037507", "Folha da Cert. Casamento"},
      {"086600", "Tipo da Cert. Separação/Divórcio"},
      {"086601", "Data de Emissão da Cert. Separação/Divórcio"},
      {"086602", "Termo/Matrícula da Cert. Separação/Divórcio"},
      {"086603", "Município da Cert. Separação/Divórcio"},
      {"086604", "UF da Cert. Separação/Divórcio"},
      {"086605", "Cartório da Cert. Separação/Divórcio"},
      {"086606", "Livro da Cert. Separação/Divórcio"},
      {"086607", "Folha da Cert. Separação/Divórcio"},
      {"037600", "Tipo da Cert. Óbito"},
      {"037601", "Data de Emissão da Cert. Óbito"},
      {"037602", "Termo/Matrícula da Cert. Óbito"},
      {"037603", "Município da Cert. Óbito"},
      {"037604", "UF da Cert. Óbito"},
      {"037605", "Cartório da Cert. Óbito"},
      {"037606", "Livro da Cert. Óbito"},
      {"037607", "Folha da Cert. Óbito"},
      {"037700", "Número do Passaporte"},
      {"037701", "UF do Passaporte"},
      {"037702", "Data de Emissão do Passaporte"},
      {"037703", "Órgão Emissor do Passaporte"},
      {"037704", "Data de Validade do Passaporte"},
      {"037705", "País Emissor do Passaporte"},
      {"039100", "Data de Chegada ao País"},
      {"040100", "Portaria de Naturalização"},
      {"081500", "Data de Naturalização"},
      {"041600", "Número do RIC"},
      {"041601", "Órgão Emissor do RIC"},
      {"041602", "Município do RIC"},
      {"041603", "Data de Emissão do RIC"},
      {"080900", "DDD"},
      {"080901", "Telefone"},
      {"080902", "Indicador de DDD"},
      {"081000", "E-mail"},
      {"091100", "CEP"},
      {"091101", "Tipo de Endereço"},
      {"091102", "Tipo de Logradouro"},
      {"091103", "Logradouro"},
      {"091104", "Indicador de Número"},
      {"091105", "Número do Endereço"},
      {"091106", "Complemento do Endereço"},
      {"091107", "Bairro"},
      {"091108", "Município do Endereço"},
      {"093800", "Número da Caixa Postal"},
      {"093801", "CEP da Caixa Postal"},
      {"029200", "Tipo de Inscrição do Estabelecimento"},
      {"029201", "Inscrição do Estabelecimento"},
      {"029202", "Data de Admissão"},
  };
  const auto it = t.find(campo);
  return it == t.end() ? std::string() : it->second;
}

// The order of the fields matters: AppendRecord in the Adicionar methods assigns its values by
// position, so a field added or moved here must be matched there. CodigoEmpresa and
// CodigoFuncContr are repeated in the error table because they tie an error to its employee.
TnMoxFrmConsultaErroNIS::TnMoxFrmConsultaErroNIS()
    : empresa_(Tabela({{"CodigoEmpresa", 20}, {"NomeEmpresa", 300}, {"Cnpj", 20}, {"Corrigido", 0}})),
      funcionario_(Tabela(
          {{"CodigoEmpresa", 20}, {"CodigoFuncContr", 20}, {"NomeFunc", 200}, {"CodigoFuncPessoa", 20}, {"Corrigido", 0}})),
      erro_(Tabela({{"CodigoFuncContr", 20},
                    {"CodigoCampo", 20},
                    {"Sequencia", 20},
                    {"CodigoEmpresa", 20},
                    {"CodigoErro", 20},
                    {"Inconsistencia", 150},
                    {"DescricaoCampo", 50},
                    {"Conteudo", 100},
                    {"Corrigido", 0}})) {}

// Removes the rows and keeps the field definitions, so the tables can be filled again at once. All
// three are emptied together, otherwise errors could remain without their employee or company.
void TnMoxFrmConsultaErroNIS::Esvaziar() {
  empresa_->EmptyDataSet();
  funcionario_->EmptyDataSet();
  erro_->EmptyDataSet();
}

void TnMoxFrmConsultaErroNIS::AdicionarEmpresa(const std::string& codigo, const std::string& nome,
                                               const std::string& cnpj, bool corrigido) {
  // The first row for a company wins; a later call with the same code changes neither its name nor
  // its Corrigido flag.
  if (empresa_->Locate("CodigoEmpresa", pl::Variant(codigo))) return;
  empresa_->AppendRecord({pl::Variant(codigo), pl::Variant(nome), pl::Variant(cnpj), pl::Variant(corrigido)});
}

void TnMoxFrmConsultaErroNIS::AdicionarFuncionario(const std::string& empresa, const std::string& contrato,
                                                   const std::string& nome, const std::string& pessoa) {
  // The key is the pair of company and contract, so the same contract number under two companies
  // gives two rows. New employees start as not corrected.
  if (funcionario_->Locate("CodigoEmpresa;CodigoFuncContr", pl::VarArrayOf({empresa, contrato}))) return;
  funcionario_->AppendRecord(
      {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(nome), pl::Variant(pessoa), pl::Variant(false)});
}

void TnMoxFrmConsultaErroNIS::AdicionarErro(const std::string& contrato, const std::string& campo,
                                            const std::string& sequencia, const std::string& empresa,
                                            const std::string& codigoErro, const std::string& inconsistencia,
                                            const std::string& descricaoCampo, const std::string& conteudo,
                                            bool corrigido) {
  // An error is identified by company, contract, error code, field and sequence. Two calls that
  // differ only in text or content therefore keep the first row, while a second error code on the
  // same field gets a row of its own. The scan moves the current row, and a duplicate leaves the
  // table standing on the match.
  for (erro_->First(); !erro_->Eof(); erro_->Next())
    if (Igual(*erro_, "CodigoEmpresa", empresa) && Igual(*erro_, "CodigoFuncContr", contrato) &&
        Igual(*erro_, "CodigoErro", codigoErro) && Igual(*erro_, "CodigoCampo", campo) &&
        Igual(*erro_, "Sequencia", sequencia))
      return;
  erro_->AppendRecord({pl::Variant(contrato), pl::Variant(campo), pl::Variant(sequencia), pl::Variant(empresa),
                       pl::Variant(codigoErro), pl::Variant(inconsistencia), pl::Variant(descricaoCampo),
                       pl::Variant(conteudo), pl::Variant(corrigido)});
}

bool TnMoxFrmConsultaErroNIS::Posicionar(const std::string& empresa, const std::string& contrato,
                                         const std::string& campo, const std::string& sequencia) {
  // Goes from company to employee to error and stops at the first miss, so a false result can
  // leave the earlier tables already moved.
  if (!empresa_->Locate("CodigoEmpresa", pl::Variant(empresa))) return false;
  if (!funcionario_->Locate("CodigoEmpresa;CodigoFuncContr", pl::VarArrayOf({empresa, contrato}))) return false;
  // The error code is not part of this search: if one field has several errors, the first of them
  // in table order becomes current.
  for (erro_->First(); !erro_->Eof(); erro_->Next())
    if (Igual(*erro_, "CodigoEmpresa", empresa) && Igual(*erro_, "CodigoFuncContr", contrato) &&
        Igual(*erro_, "CodigoCampo", campo) && Igual(*erro_, "Sequencia", sequencia))
      return true;
  return false;
}

void TnMoxFrmConsultaErroNIS::MarcarRegistroConferido() {
  // With any of the three tables empty there is no full set of current rows to edit.
  if (empresa_->IsEmpty() || funcionario_->IsEmpty() || erro_->IsEmpty()) return;
  const std::string empresa = erro_->FieldByName("CodigoEmpresa")->AsString();
  const std::string contrato = erro_->FieldByName("CodigoFuncContr")->AsString();
  erro_->Edit();
  // Toggles, so marking an error a second time takes the mark away again.
  erro_->FieldByName("Corrigido")->SetAsBoolean(!erro_->FieldByName("Corrigido")->AsBoolean());
  erro_->Post();
  // Taken after Post, because the scan below moves through the whole table and the user's row has
  // to be restored afterwards.
  const pl::TBookmark atual = erro_->GetBookmark();
  // Stays true only if no error of this contract is open. With two errors, marking the first
  // leaves it false, marking the second makes it true, and unmarking either makes it false again.
  bool todos = true;
  for (erro_->First(); !erro_->Eof(); erro_->Next())
    if (Igual(*erro_, "CodigoEmpresa", empresa) && Igual(*erro_, "CodigoFuncContr", contrato) &&
        !erro_->FieldByName("Corrigido")->AsBoolean())
      todos = false;
  erro_->GotoBookmark(atual);
  // Both flags are written to the rows on which the employee and company tables stand; nothing is
  // searched here, which is why Posicionar has to come first when the error was not reached
  // through the grids.
  for (pl::TnClientDataSet* ds : {funcionario_.get(), empresa_.get()}) {
    ds->Edit();
    ds->FieldByName("Corrigido")->SetAsBoolean(todos);
    ds->Post();
  }
}

bool TnMoxFrmConsultaErroNIS::nDBGridEhErroDblClick() {
  if (erro_->IsEmpty()) return false;
  int ativa = 0;
  // The active company is read as a number and turned back into text for the comparison, so a
  // stored value of "0012" matches an error whose company code is "12". Errors of other companies
  // are refused without a message.
  pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), ativa);
  if (erro_->FieldByName("CodigoEmpresa")->AsString() != std::to_string(ativa)) return false;
  // Codes of the responsible party and the establishment, which the person registration does not
  // cover. For these the user gets a message and the error stays unmarked.
  static const char* const kEstabelecimento[] = {"0900", "0829", "0313", "0413", "0903",
                                                 "0913", "0378", "0379", "0104"};
  const std::string campo = erro_->FieldByName("CodigoCampo")->AsString();
  for (const char* c : kEstabelecimento)
    if (campo == c) {
      pl::nShowMessage("Para realizar esta alteração deverá acessar o módulo Corvexa.");
      return false;
    }
  // The suite's person registration, created once under the mode "INS".
  if (!pl::ClasseRegistrada("TnMoxDMFuncPessoa"))
    throw pl::Exception("TnMoxFrmConsultaErroNIS.DMPessoa: não disponível ainda");
  pl::CriarDM("TnMoxDMFuncPessoa", nullptr, "INS");
  // Comes after CriarDM, so an exception while opening the registration leaves the error as it
  // was.
  MarcarRegistroConferido();
  return true;
}

}  // namespace staffdesk
