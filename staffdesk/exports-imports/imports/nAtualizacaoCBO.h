#pragma once
// The update of the occupation table (CBO) from the suite's data web service:
// the request (token, then the list of occupations) and the saver (one upsert
// per occupation, in one transaction).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/HTTP.h"

namespace staffdesk {

class IAtualizacaoCBORequest {
 public:
  virtual ~IAtualizacaoCBORequest() = default;
  // Runs the token and list calls.
  virtual IAtualizacaoCBORequest& Request() = 0;
  // The list answer; raises before Request has run.
  virtual nlohmann::json Response() = 0;
};

class TnAtualizacaoCBORequest : public IAtualizacaoCBORequest {
 public:
  // `servico`: the service's address ("https://host"), without a final "/".
  explicit TnAtualizacaoCBORequest(std::string servico);
  IAtualizacaoCBORequest& Request() override;
  nlohmann::json Response() override;

 private:
  std::string FServico;
  std::unique_ptr<pl::TnHTTP> FHTTP;
  nlohmann::json FJSON;  // null until Request has run
};

class IAtualizacaoCBOSalvar {
 public:
  virtual ~IAtualizacaoCBOSalvar() = default;
  // Writes the occupations of the list; answers how many were written.
  virtual int Salvar(const nlohmann::json& documento) = 0;
};

class TnAtualizacaoCBOSalvar : public IAtualizacaoCBOSalvar {
 public:
  int Salvar(const nlohmann::json& documento) override;
};

}  // namespace staffdesk
