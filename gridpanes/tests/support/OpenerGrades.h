#pragma once
// An opener screen for the grid forms: its panel holds the items the forms
// read, the tests register its datasets by name; the form's files go to a
// folder of the fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"

namespace gridpanes_testes {

class TnGradesTesteOpener : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return formClass_; }
  void SetFormClass(std::string c) { formClass_ = std::move(c); }

 private:
  std::string formClass_;
};

// "Name:i" integer, ":s" text, ":f" decimal, ":d" date; rows in field order.
std::unique_ptr<pl::TnClientDataSet> DataSet(const std::string& nome, std::initializer_list<const char*> campos,
                                            std::initializer_list<std::vector<pl::Variant>> linhas);

class OpenerGradesFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TnGradesTesteOpener& Opener() { return *opener_; }
  // The text of "<pasta>/<nome>.csv"; "" when not written.
  std::string Ler(const std::string& nome) const;
  std::filesystem::path pasta_;

 private:
  pl::TnComponent* comp_ = nullptr;
  TnGradesTesteOpener* opener_ = nullptr;
  std::string pastaAntes_;
};

}  // namespace gridpanes_testes
