#pragma once
// Companies that import their SST events from XML, a worker with two
// contracts, and hand-written S-2210, S-2220, S-2221 and S-2240 files of the
// S-1.x layouts (plain, enveloped, signed, prefixed) for the SST road.
#include <string>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialControleXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace esimp {

// Namespace version of a layout code (7 and 8 are S-1.0).
inline std::string VersaoSST(int codigo) {
  switch (codigo) {
    case 7:
    case 8: return "v_S_01_00_00";
    case 9: return "v_S_01_01_00";
    case 11: return "v_S_01_02_00";
    default: return "v_S_01_03_00";
  }
}

struct TnXmlSST {
  std::string Evento = "evtMonit";  // evtCAT, evtMonit, evtToxic, evtExpRisco
  int Codigo = 11;
  std::string Id = "ID1123456780000002024060310000000001";
  std::string Inscricao = "12345678";
  std::string Matricula = "M-2022";  // "" leaves the element out
  std::string Prefixo;               // "es" writes every element of the event as es:...
  bool Assinado = false;
  bool ComExame = true;
  int IndRetif = 1;

  std::string Texto() const {
    const std::string p = Prefixo.empty() ? "" : Prefixo + ":";
    auto t = [&](const std::string& nome, const std::string& conteudo) {
      return "<" + p + nome + ">" + conteudo + "</" + p + nome + ">";
    };
    std::string ideEvento = t("indRetif", std::to_string(IndRetif));
    if (IndRetif == 2) ideEvento += t("nrRecibo", "1.1.0000000000000000099");
    ideEvento += t("tpAmb", "2") + t("procEmi", "1") + t("verProc", "1.0");
    std::string corpo = t("ideEvento", ideEvento) + t("ideEmpregador", t("tpInsc", "1") + t("nrInsc", Inscricao));
    std::string vinculo = t("cpfTrab", "12345678909");
    if (!Matricula.empty()) vinculo += t("matricula", Matricula);
    corpo += t("ideVinculo", vinculo);
    if (Evento == "evtCAT")
      corpo += t("cat",
                 t("dtAcid", "2024-05-10") + t("tpAcid", "1") + t("hrAcid", "1030") + t("hrsTrabAntesAcid", "0200") +
                     t("tpCat", "2") + t("indCatObito", "N") + t("indComunPolicia", "N") +
                     t("codSitGeradora", "200004300") + t("iniciatCAT", "1") +
                     t("localAcidente", t("tpLocal", "1") + t("dscLograd", "Rua A") + t("nrLograd", "10") +
                                            t("cep", "01001000") + t("codMunic", "3550308") + t("uf", "SP") +
                                            t("ideLocalAcid", t("tpInsc", "1") + t("nrInsc", "12345678000190"))) +
                     t("parteAtingida", t("codParteAting", "753030000") + t("lateralidade", "1")) +
                     t("agenteCausador", t("codAgntCausador", "302010300")) +
                     t("atestado", t("dtAtendimento", "2024-05-10") + t("hrAtendimento", "1100") +
                                       t("indInternacao", "N") + t("durTrat", "1") + t("indAfast", "S") +
                                       t("dscLesao", "702000000") + t("codCID", "S610") +
                                       t("emitente", t("nmEmit", "Dr Paulo") + t("ideOC", "1") + t("nrOC", "12345") +
                                                         t("ufOC", "SP"))));
    else if (Evento == "evtMonit")
      corpo += t("exMedOcup",
                 t("tpExameOcup", "1") +
                     t("aso", t("dtAso", "2024-06-03") + t("resAso", "1") +
                                  (ComExame ? t("exame", t("dtExm", "2024-06-01") + t("procRealizado", "0295")) : "") +
                                  t("medico", t("nmMed", "Dr Paulo") + t("nrCRM", "12345") + t("ufCRM", "SP"))) +
                     t("respMonit", t("nmResp", "Dr Paulo") + t("nrCRM", "12345") + t("ufCRM", "SP")));
    else if (Evento == "evtToxic")
      corpo += t("toxicologico", t("dtExame", "2024-06-05") + t("cnpjLab", "11222333000181") +
                                     t("codSeqExame", "AB123456789") + t("nmMed", "Dr Paulo") + t("nrCRM", "12345") +
                                     t("ufCRM", "SP"));
    else
      corpo += t("infoExpRisco",
                 t("dtIniCondicao", "2024-01-15") +
                     t("infoAmb", t("localAmb", "1") + t("dscSetor", "Produção") + t("tpInsc", "1") +
                                      t("nrInsc", "12345678000190")) +
                     t("infoAtiv", t("dscAtivDes", "Operar máquinas")) + t("agNoc", t("codAgNoc", "09.01.001")) +
                     t("respReg", t("cpfResp", "98765432100") + t("ideOC", "1") + t("nrOC", "12345") + t("ufOC", "SP")));
    const std::string ns = "http://www.esocial.gov.br/schema/evt/" + Evento + "/" + VersaoSST(Codigo);
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + "eSocial xmlns" +
                    (Prefixo.empty() ? "" : ":" + Prefixo) + "=\"" + ns + "\"><" + p + Evento + " Id=\"" + Id + "\">" +
                    corpo + "</" + p + Evento + ">";
    if (Assinado)
      x += "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod Algorithm=\""
           "http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod Algorithm=\"http://www.w3.org/2001/04/"
           "xmldsig-more#rsa-sha256\"/><Reference URI=\"#" + Id + "\"><Transforms><Transform Algorithm=\"http://"
           "www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform Algorithm=\"http://www.w3.org/TR/2001/"
           "REC-xml-c14n-20010315\"/></Transforms><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
           "<DigestValue>QUJD</DigestValue></Reference></SignedInfo><SignatureValue>QUJD</SignatureValue><KeyInfo>"
           "<X509Data><X509Certificate>QUJD</X509Certificate></X509Data></KeyInfo></Signature>";
    return x + "</" + p + "eSocial>";
  }
};

// The event inside a download return envelope, or a complete-event one.
inline std::string EnvelopeSST(const std::string& evento, bool completo = false) {
  const std::string nucleo = evento.substr(evento.find("<eSocial"));
  const std::string raiz = completo ? "retornoEventoCompleto" : "retornoProcessamentoDownload";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/"
         "retornoProcessamento/v1_0_0\">\n<" + raiz + ">\n<evento Id=\"ID1\">\n" + nucleo +
         "\n</evento>\n<recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>1.2.0000000000000000001"
         "</nrRecibo></recibo></retornoEvento></eSocial></recibo>\n</" + raiz + ">\n</eSocial>\n";
}

// The schema errors of a file ("" when valid).
inline std::string ErrosXSDSST(const std::string& xml, int codigo) {
  pl::TnControleXMLeSocial c(static_cast<pl::TneSocialVersaoLeiaute>(codigo));
  c.SetXML(xml);
  return c.ValidarEstruturaXML();
}

class FixtureImportacaoSST : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    for (const char* sql : {
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
             "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (1, DATE '2024-01-01', 4)",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M-2019')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL) VALUES (1, 20, 1, 1, DATE '2022-07-01', 'M-2022')",
         })
      pl::ExecutarSQLDireto(sql);
  }
};

}  // namespace esimp
