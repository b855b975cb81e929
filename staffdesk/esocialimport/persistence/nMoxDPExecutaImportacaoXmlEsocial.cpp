#include "staffdesk/esocialimport/persistence/nMoxDPExecutaImportacaoXmlEsocial.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/core/Enums.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// The yes code of the yes/no dictionary type.
constexpr const char* kSim = "1";

}  // namespace

void TnMoxDPExecutaImportacaoXmlEsocial::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\07 Importação XML eSocial";
  a.SetCaption("Executa Importação XML eSocial");
  a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoImportacaoXML";
}

void TnMoxDPExecutaImportacaoXmlEsocial::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Each company's import runs its own transactions.
  SetNaoCriarTrans(true);
}

void TnMoxDPExecutaImportacaoXmlEsocial::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  form.Caption = "Executar Importacao XML eSocial";
}

void TnMoxDPExecutaImportacaoXmlEsocial::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPExecutaImportacaoXmlEsocial::Executar() {
  pl::TnDMDovodOroza::Executar();
  struct Liberar {
    std::unique_ptr<pl::TnAviso>& a;
    ~Liberar() { a.reset(); }
  } liberar{FAviso};
  FAviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  FAviso->LimparTodosOsAvisos();
  ImportarEmpresasPendentes();
  FAviso->Listar();
}

void TnMoxDPExecutaImportacaoXmlEsocial::ImportarEmpresasPendentes() {
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPExecImportacaoeSocialXML");
  struct Destruir {
    pl::TnComponent*& c;
    ~Destruir() {
      if (c) pl::DestruirDMDefinitivo(c);
    }
  } destruir{c};
  auto* execucao = dynamic_cast<pl::TnDMDovodOroza*>(c);
  if (!execucao) throw pl::Exception("A classe \"TnMoxDPExecImportacaoeSocialXML\" não é do tipo esperado.");
  std::vector<int> empresas;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOEMPRESA FROM DOWNLOADXMLESOCIAL WHERE STATUS = 3 AND COALESCE(IMPORTADO, '0') "
        "= "
        "'0' ORDER BY CODIGOEMPRESA");
    for (ds->First(); !ds->Eof(); ds->Next()) empresas.push_back(ds->Fields(0)->AsInteger());
  }
  std::size_t falhas = 0;
  for (int empresa : empresas) {
    try {
      execucao->SetControlValues("pCodigoEmpresa", std::to_string(empresa));
      execucao->SetControlValues("pOpcaoImportacao", "0");
      execucao->SetControlValues("pImportacaoAutomatizada", kSim);
      execucao->Executar();
    } catch (const std::exception& e) {
      ++falhas;
      FAviso->AddErro(std::string("Erro ao importar: ") + e.what(), empresa);
    }
  }
  // What the run found and did, or why it did nothing.
  if (empresas.empty())
    MsgTree(pl::ntMsgInformacao,
            "Nenhuma empresa com pacotes do eSocial baixados aguardando importação: nada foi importado.");
  else
    MsgTree(pl::ntMsgInformacao, std::to_string(empresas.size()) +
                                     " empresa(s) com pacotes baixados aguardando importação: " +
                                     std::to_string(empresas.size() - falhas) + " importada(s), " +
                                     std::to_string(falhas) + " com erro.");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExecutaImportacaoXmlEsocial);
