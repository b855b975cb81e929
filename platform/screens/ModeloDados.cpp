/*
 * Builds a model of captions for a fixed list of tables and looks tables and columns up in it by
 * name. CheckModel walks the table list, asks the schema for the columns of each table and
 * captions them from the fixed list or else the data dictionary. Schema loads the model before
 * handing it out, and once loaded it is not changed again. Lookups upper-case the name they are
 * given, so they rely on upper-case keys.
 */
#include "platform/screens/ModeloDados.h"

#include <mutex>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/screens/Dicionario.h"

namespace pl {

namespace {

const std::vector<std::pair<const char*, const char*>>& CaptionsTabelas() {
  static const std::vector<std::pair<const char*, const char*>> t = {
      {"ESTAB", "Estabelecimentos"},        {"EVENTO", "Eventos"},
      {"LOTACAO", "Lotações Tributárias"},  {"CARGO", "Cargos"},
      {"HORARIO", "Horários"},              {"OUTRAEMPRESA", "Outras Empresas"},
      {"FUNCPESSOA", "Cadastro Geral"},     {"FUNCCONTRATO", "Cadastro do Empregado"},
      {"FUNCSALARIO", "Histórico de Salários"}, {"FUNCESCALA", "Histórico de Escalas"},
      {"DEPENDENTE", "Dependentes"},        {"TERCEIRO", "Terceiros"},
  };
  return t;
}

// Keyed by column alone, so a column reads the same in every table that has it.
const std::map<std::string, std::string>& CaptionsCampos() {
  static const std::map<std::string, std::string> c = {
      {"CODIGOEMPRESA", "Empresa"},
      {"CODIGOESTAB", "Estabelecimento"},
      {"CODIGOFUNCCONTR", "Empregado"},
      {"CODIGOFUNCPESSOA", "Cadastro Geral"},
      {"CODIGOEVENTO", "Evento"},
      {"CODIGOLOTACAO", "Lotação"},
      {"CODIGOCARGO", "Cargo"},
      {"CODIGOHORARIO", "Horário"},
      {"CODIGOOUTEMP", "Outra Empresa"},
      {"CODIGODEPEND", "Dependente"},
      {"CODIGOTERC", "Terceiro"},
      {"DATAINICIAL", "Data Inicial"},
      {"SEQ", "Sequência"},
      {"NOMEESTAB", "Nome"},
      {"TIPOINSCR", "Tipo de Inscrição"},
      {"INSCRFEDERAL", "Inscrição Federal"},
      {"CODIGOATIVFEDERAL", "Atividade Federal"},
      {"DESCREVENTO", "Descrição"},
      {"TIPOEVENTO", "Tipo do Evento"},
      {"DESCRLOTACAO", "Descrição"},
      {"TIPOLOTACAO", "Tipo de Lotação"},
      {"DESCRCARGO", "Descrição"},
      {"CBO", "CBO"},
      {"DESCRHORARIO", "Descrição"},
      {"NOMEOUTEMP", "Nome"},
      {"NOMEFUNC", "Nome"},
      {"CPFFUNC", "CPF"},
      {"DATANASC", "Data de Nascimento"},
      {"SEXO", "Sexo"},
      {"GRAUINSTR", "Grau de Instrução"},
      {"NACIONALIDADE", "Nacionalidade"},
      {"CODIGOORGAOEMISSORRG", "Órgão Emissor RG"},
      {"SIGLAESTADORG", "Estado Emissor RG"},
      {"DATAADM", "Data de Admissão"},
      {"CATEGESOCIAL", "Categoria eSocial"},
      {"CODIGOTIPOCONTR", "Tipo de Contrato"},
      {"TIPOSALARIO", "Tipo de Salário"},
      {"VALORSAL", "Salário"},
      {"CODIGOESCALA", "Escala"},
      {"TIPOJORNADA", "Tipo de Jornada"},
      {"NOMEDEPEND", "Nome"},
      {"PARENTESCO", "Parentesco"},
  };
  return c;
}

// One lock shared by all model objects; as a local static it is initialized on first use, even
// when threads race to it.
std::mutex& Trava() {
  static std::mutex m;
  return m;
}

}  // namespace

const TnpqField* TnpqTable::FieldByName(std::string_view nome) const {
  const auto it = Campos.find(UpperCase(nome));
  return it == Campos.end() ? nullptr : &it->second;
}

const TnpqTable* TnpqSchema::TableByName(std::string_view nome) const {
  const auto it = Tabelas.find(UpperCase(nome));
  return it == Tabelas.end() ? nullptr : &it->second;
}

void TnDMDBXDataModel::CheckModel() {
  std::lock_guard<std::mutex> g(Trava());
  // Tested under the lock: a thread that waited for another's load finds the model ready and does
  // not build it twice.
  if (carregado_) return;
  for (const auto& [nome, caption] : CaptionsTabelas()) {
    TnpqTable t;
    t.Nome = nome;
    t.Caption = caption;
    for (const std::string& coluna : ColunasDoSchema(nome)) {
      std::string c;
      // The fixed list wins over the dictionary. A column known to neither, or whose definition is
      // of type Auto, still enters the model, with an empty caption.
      const auto it = CaptionsCampos().find(coluna);
      if (it != CaptionsCampos().end()) {
        c = it->second;
      } else if (const TnDefinicaoCampo* d = PegarDefinicao(coluna); d && d->Tipo != TnTipoValor::Auto) {
        c = d->Caption;
      }
      t.Campos.emplace(coluna, TnpqField(coluna, c));
    }
    schema_.Tabelas.emplace(nome, std::move(t));
  }
  // Set last, so that a load ended by an exception is tried again on the next call.
  carregado_ = true;
}

const TnpqSchema& TnDMDBXDataModel::Schema() {
  CheckModel();
  return schema_;
}

TnDMDBXDataModel& nDMDBXDataModel() {
  static TnDMDBXDataModel m;
  return m;
}

}  // namespace pl
