#include "staffdesk/portal/nMoxFrmConsultaErroNIS.h"

#include <map>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

std::unique_ptr<pl::TnClientDataSet> Tabela(std::initializer_list<std::pair<const char*, int>> campos) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  for (const auto& [nome, tamanho] : campos)
    ds->AddField(nome, tamanho > 0 ? pl::ftString : pl::ftBoolean, tamanho > 0 ? tamanho : 0);
  ds->CreateDataSet();
  return ds;
}

bool Igual(const pl::TnClientDataSet& ds, const char* campo, const std::string& v) {
  return ds.FieldByName(campo)->AsString() == v;
}

}  // namespace

// Substituto: the platform package's tables of the NIS service's return codes and field names — these hold
// the codes this system's file and its return handling name.
std::string DescricaoErroNIS(const std::string& codigo) {
  static const std::map<std::string, std::string> t = {
      {"0000", "Registro acatado."},
      {"1306", "Registro acatado para processamento, com erros restritivos."},
      {"1307", "Operação realizada com sucesso."},
      {"1404", "Operação realizada com sucesso."},
      {"1419", "Registro acatado para processamento, com erros restritivos."},
  };
  const auto it = t.find(codigo);
  return it == t.end() ? std::string() : it->second;
}

std::string DescricaoCampoNIS(const std::string& campo) {
  static const std::map<std::string, std::string> t = {
      {"010400", "Nome do Estabelecimento"}, {"019500", "Nome do Trabalhador"}, {"019700", "Data de Nascimento"},
      {"019900", "Nome do Pai"},             {"020000", "Nome da Mãe"},         {"020100", "Sexo"},
      {"031300", "Nome do Responsável"},     {"037000", "CPF"},                 {"037100", "Título de Eleitor"},
      {"037200", "Número do RG"},            {"037300", "Número da CTPS"},      {"037700", "Número do Passaporte"},
      {"037800", "CNPJ"},                    {"037900", "CEI"},                 {"038600", "Nacionalidade"},
      {"039000", "Município de Nascimento"}, {"080900", "DDD"},                 {"080901", "Telefone"},
      {"082900", "Inscrição do Responsável"}, {"091100", "CEP"},                {"091103", "Logradouro"},
      {"091107", "Bairro"},                  {"091108", "Município"},
  };
  const auto it = t.find(campo);
  return it == t.end() ? std::string() : it->second;
}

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

void TnMoxFrmConsultaErroNIS::Esvaziar() {
  empresa_->EmptyDataSet();
  funcionario_->EmptyDataSet();
  erro_->EmptyDataSet();
}

void TnMoxFrmConsultaErroNIS::AdicionarEmpresa(const std::string& codigo, const std::string& nome,
                                               const std::string& cnpj, bool corrigido) {
  if (empresa_->Locate("CodigoEmpresa", pl::Variant(codigo))) return;
  empresa_->AppendRecord({pl::Variant(codigo), pl::Variant(nome), pl::Variant(cnpj), pl::Variant(corrigido)});
}

void TnMoxFrmConsultaErroNIS::AdicionarFuncionario(const std::string& empresa, const std::string& contrato,
                                                   const std::string& nome, const std::string& pessoa) {
  if (funcionario_->Locate("CodigoEmpresa;CodigoFuncContr", pl::VarArrayOf({empresa, contrato}))) return;
  funcionario_->AppendRecord(
      {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(nome), pl::Variant(pessoa), pl::Variant(false)});
}

void TnMoxFrmConsultaErroNIS::AdicionarErro(const std::string& contrato, const std::string& campo,
                                            const std::string& sequencia, const std::string& empresa,
                                            const std::string& codigoErro, const std::string& inconsistencia,
                                            const std::string& descricaoCampo, const std::string& conteudo,
                                            bool corrigido) {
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
  if (!empresa_->Locate("CodigoEmpresa", pl::Variant(empresa))) return false;
  if (!funcionario_->Locate("CodigoEmpresa;CodigoFuncContr", pl::VarArrayOf({empresa, contrato}))) return false;
  for (erro_->First(); !erro_->Eof(); erro_->Next())
    if (Igual(*erro_, "CodigoEmpresa", empresa) && Igual(*erro_, "CodigoFuncContr", contrato) &&
        Igual(*erro_, "CodigoCampo", campo) && Igual(*erro_, "Sequencia", sequencia))
      return true;
  return false;
}

void TnMoxFrmConsultaErroNIS::MarcarRegistroConferido() {
  if (empresa_->IsEmpty() || funcionario_->IsEmpty() || erro_->IsEmpty()) return;
  const std::string empresa = erro_->FieldByName("CodigoEmpresa")->AsString();
  const std::string contrato = erro_->FieldByName("CodigoFuncContr")->AsString();
  erro_->Edit();
  erro_->FieldByName("Corrigido")->SetAsBoolean(!erro_->FieldByName("Corrigido")->AsBoolean());
  erro_->Post();
  const pl::TBookmark atual = erro_->GetBookmark();
  bool todos = true;
  for (erro_->First(); !erro_->Eof(); erro_->Next())
    if (Igual(*erro_, "CodigoEmpresa", empresa) && Igual(*erro_, "CodigoFuncContr", contrato) &&
        !erro_->FieldByName("Corrigido")->AsBoolean())
      todos = false;
  erro_->GotoBookmark(atual);
  for (pl::TnClientDataSet* ds : {funcionario_.get(), empresa_.get()}) {
    ds->Edit();
    ds->FieldByName("Corrigido")->SetAsBoolean(todos);
    ds->Post();
  }
}

bool TnMoxFrmConsultaErroNIS::nDBGridEhErroDblClick() {
  if (erro_->IsEmpty()) return false;
  int ativa = 0;
  pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), ativa);
  if (erro_->FieldByName("CodigoEmpresa")->AsString() != std::to_string(ativa)) return false;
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
  MarcarRegistroConferido();
  return true;
}

}  // namespace staffdesk
