#pragma once
// A portal sender for tests: keeps "company;step;report;contract;file" of
// each file it is given and answers with `Resposta` (accepted by default).
#include <string>
#include <vector>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/data/ClientDataSet.h"

namespace teste_portal {

class TnEnvioPortalGravado : public pl::IEnvioPortal {
 public:
  pl::TnRespostaPortal Enviar(const pl::TnClientDataSet& a) override {
    auto t = [&a](const char* c) {
      const pl::TField* f = a.FieldByName(c);
      return f == nullptr || f->IsNull() ? std::string() : f->AsString();
    };
    Enviados.push_back(t("CODIGOEMPRESA") + ";" + t("ETAPA") + ";" + t("NOMERELATORIO") + ";" + t("CODIGOFUNCCONTR") +
                       ";" + t("ARQUIVO"));
    return Resposta;
  }
  std::vector<std::string> Enviados;
  pl::TnRespostaPortal Resposta{true, "protocolo 123"};
};

}  // namespace teste_portal
