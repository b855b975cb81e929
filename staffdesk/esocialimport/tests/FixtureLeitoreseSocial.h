#pragma once
// The company of the demo with two establishments and a second company,
// the XSD folder, the work-area setting and the lists freed: what the
// event-reader tests share. Files are run through the event's Bind.
#include <memory>
#include <string>

#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace esimp {

// The event inside a download return envelope with a receipt and a
// processing time.
inline std::string EnvelopeDownload(const std::string& evento, const std::string& dh = "2024-04-02T08:15:00.250-03:00",
                                    const std::string& recibo = "1.2.0000000000000000001") {
  const auto i = evento.find("<eSocial");
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" +
         evento.substr(i) +
         "</evento><recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>" + recibo +
         "</nrRecibo></recibo><processamento><dhProcessamento>" + dh +
         "</dhProcessamento></processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload>"
         "</eSocial>";
}

// The schema errors of a file ("" when valid) in an S-1.x layout.
inline std::string ErrosXSD(const std::string& xml, int codigo) {
  pl::TnControleXMLeSocial c(static_cast<pl::TneSocialVersaoLeiaute>(codigo));
  c.SetXML(xml);
  return c.ValidarEstruturaXML();
}

class FixtureLeitoreseSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '98765432000110')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    staffdesk::TnInstanciaListaDesligamentos::Liberar();
    staffdesk::TnInstanciaListaRubrica::Liberar();
  }
  void TearDown() override {
    staffdesk::TnInstanciaListaDesligamentos::Liberar();
    staffdesk::TnInstanciaListaRubrica::Liberar();
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
  void AreaTrabalho(bool ligada) { pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", ligada ? "1" : "0"); }

  // Runs one file through a Bind of that event (a fresh one per file).
  template <class Bind>
  void Rodar(const std::string& xml, int codigo, const std::string& arquivo = "a.xml", bool automatizada = false,
             const std::string& recibo = "") {
    Bind b;
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo(arquivo)
        .SetDiretorio(diretorio_)
        .SetNrRecibo(recibo)
        .SetSequenciaImportacao(7)
        .SetImportacaoAutomatizada(automatizada)
        .SetAvisos(&avisos_);
    b.Executar();
  }
  // The message a Bind raises for the file ("" when it runs).
  template <class Bind>
  std::string Falha(const std::string& xml, int codigo, bool automatizada = false) {
    try {
      Rodar<Bind>(xml, codigo, "a.xml", automatizada);
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  std::vector<const staffdesk::TXMLErros*> Erros() {
    return staffdesk::nMoxSingletonDownloadArquivosXMLImportacao().GetValues();
  }

  pl::TnAviso avisos_;
  std::string diretorio_ = "/pasta/";
};

// The worker readers (S-2200, S-2300): establishment 2 of the demo company,
// the staged list freed, one Bind for the files and the id of the file's
// event.
template <class Bind>
class FixtureLeitoresTrabalhador : public FixtureLeitoreseSocial {
 protected:
  explicit FixtureLeitoresTrabalhador(std::string id) : id_(std::move(id)) {}
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    pl::ExecutarSQLDireto(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 2, '12345678000271')");
    staffdesk::LiberarSingletonListaImportacao();
  }
  void TearDown() override {
    staffdesk::LiberarSingletonListaImportacao();
    FixtureLeitoreseSocial::TearDown();
  }
  void Ler(const std::string& xml, int codigo, const std::string& arquivo = "a.xml") {
    Rodar<Bind>(xml, codigo, arquivo);
  }
  decltype(auto) Unica() {
    EXPECT_EQ(staffdesk::nMoxSingletonListaImportacao().Count(), 1) << avisos_.ParaTexto();
    return staffdesk::nMoxSingletonListaImportacao().Items(id_);
  }
  // A file the Bind cannot read: it raises, stages nothing and leaves one
  // error naming the file and the event.
  void FalhaRegistrada(const std::string& xml, int codigo, const std::string& evento) {
    staffdesk::LiberarSingletonListaImportacao();
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    EXPECT_FALSE(Falha<Bind>(xml, codigo).empty()) << codigo;
    EXPECT_EQ(staffdesk::nMoxSingletonListaImportacao().Count(), 0);
    const auto erros = Erros();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0]->XMLErro, "/pasta/a.xml");
    EXPECT_EQ(erros[0]->Evento, evento);
    EXPECT_FALSE(erros[0]->MsgErro.empty());
  }
  // Reads a folder through the import's reading screen (company 1, the
  // work area on, temporary files kept): its message tree and failed files.
  void LerPasta(const fs::path& pasta, const std::string& eventos, const char* nome, std::string& arvore,
                int& falhas) {
    auto* tela = dynamic_cast<staffdesk::TnMoxDPImportacaoeSocialLerArquivos*>(
        pl::CriarDM("TnMoxDPImportacaoeSocialLerArquivos", nullptr, nome));
    ASSERT_NE(tela, nullptr);
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                               {"pEventos", eventos},
                                                                               {"pDiretorio", pasta.string()},
                                                                               {"pAreaTrabalhoImportacao", "1"},
                                                                               {"pLimparArquivosTemporarios", "0"}})
      tela->Item(k).SetAsString(v);
    tela->Executar();
    arvore = tela->MsgTreeProprio().ParaTexto();
    falhas = tela->ArquivosComFalha();
    pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", nome);
  }

  std::string id_;
};

}  // namespace esimp
